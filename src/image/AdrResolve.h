// Resolving the address operand of a two-word instruction, and the one name lookup
// that every place resolving a label or a program name shares (the address operands
// here, the address constants of DC lines, START's operand, the operands of IN and OUT).
//
// Names are looked up in a fixed order: the names of the other programs of the file in
// the order of their records, then the labels of the line's own program from its
// START line up to its END line, the first match winning. The lookup is a hashed table
// of the program's labels built at most once per program and pass (an AdrNameScope held
// by the pass) and one of the program names built once while an AdrNameKeep is alive,
// so a file is resolved in about its length, however many programs it holds.
#pragma once
#include <memory>
#include <string>
#include <string_view>

class TCorrectScode;
struct SrcDataW;
struct SrcDataA;
struct LiteralItemW;
struct ConstItemA;

// The address-operand check of every engine but NH: operand `oprnd` (0 the whole
// operand field, 1 to 4 the operands) of line `line`. 0 when accepted (the line's second
// word holds the value, or the line holds its literal record); negative otherwise.
// `settled`, when given, learns what a later run over the same lines needs of an
// operand accepted without a word said (kAdrOpen for anything else).
int CkAdrConst20NW(TCorrectScode& cs, int line, int oprnd);
int CkAdrConst20NWP(TCorrectScode& cs, int line, int oprnd);
int CkAdrConst20NA(TCorrectScode& cs, int line, int oprnd);
int CkAdrConst20AP(TCorrectScode& cs, int line, int oprnd);
int CkAdrConst20NW(TCorrectScode& cs, int line, int oprnd, int* settled);
int CkAdrConst20NWP(TCorrectScode& cs, int line, int oprnd, int* settled);
int CkAdrConst20NA(TCorrectScode& cs, int line, int oprnd, int* settled);
int CkAdrConst20AP(TCorrectScode& cs, int line, int oprnd, int* settled);
// What the check settled: nothing known, the operand must be checked again; its second
// word is final (a number or a literal of a clean program); else (0 and above) the
// labelled line whose address is its second word.
inline constexpr int kAdrOpen = -1;
inline constexpr int kAdrFinal = -2;

// What a name resolves to.
enum class AdrNameKind { kNone = 0, kOtherPrg = 1, kLabel = 2 };
struct AdrNameHit {
  AdrNameKind kind = AdrNameKind::kNone;
  int index = -1;    // the program index (kOtherPrg) or the labelled line (kLabel)
  int address = 0;   // that program's start, or the absolute address of the labelled line
};

// Looks `name` up for a line of program `prg`: other programs first, then the labels
// of the program. Marks nothing; the caller sets the referenced and called flags it
// needs. A program index outside the file finds nothing.
AdrNameHit FindAdrNameW(int prg, std::wstring_view name);
AdrNameHit FindAdrNameA(int prg, std::string_view name);
// The first program, in the order of the records, other than program `prg` whose name
// is `name` (not empty); -1 when there is none. Indexed once while an AdrNameKeep is
// alive; a program at a time otherwise. The DC checks and START's operand reach it
// through their hooks (directives/ImageCalls.h).
int OtherPrgNamedW(int prg, std::wstring_view name);
int OtherPrgNamedA(int prg, std::string_view name);

// The label half alone (the first labelled line of the program's lines that carries
// `name`), for callers that do not look at program names.
AdrNameHit FindLabelW(int prg, std::wstring_view name);
AdrNameHit FindLabelA(int prg, std::string_view name);
// The line of that label, -1 when there is none: for the DC checks, START's operand and
// the IN/OUT expansion, through their hooks.
int LabelLineW(int prg, std::wstring_view name);
int LabelLineA(int prg, std::string_view name);

// Holds the lookup of one program for the time of one pass over it, built at its first
// lookup. Without a scope alive for that program a lookup takes the index a keep of
// labels holds for it, and else builds its own (correct, but linear per call), so
// passes that resolve many names outside such a keep open one at their start.
// Labels and program names must not change while a scope is alive.
class AdrNameScope {
 public:
  AdrNameScope(bool wide, int prg);
  ~AdrNameScope();
  AdrNameScope(const AdrNameScope&) = delete;
  AdrNameScope& operator=(const AdrNameScope&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// What a keep holds for the time it is alive.
enum class AdrKept {
  // The names of the programs, indexed once for every scope opened while the keep is
  // alive; each scope reads the labels as they stand when it opens.
  kPrgNames,
  // The names, and the lookup of each program: every scope opened for a program, and
  // every lookup outside a scope, shares the one index of that program, built at the
  // first lookup of a name for that program. For the per-program pipeline, whose steps
  // look names up only in the DC checks, the DC words and the address pass of the
  // program at work, after its labels are read; and for a link, whose passes (the DC words, then the addresses of
  // every program) each open a scope.
  kPrgNamesAndLabels,
};

// Program names, and the labels when they are kept, must not change while a keep is
// alive. A keep of the labels opened while one is alive shares it, so a keep spanning
// the checks and the link lets the link look names up in the indexes of the checks.
class AdrNameKeep {
 public:
  explicit AdrNameKeep(bool wide, AdrKept what = AdrKept::kPrgNamesAndLabels);
  ~AdrNameKeep();
  AdrNameKeep(const AdrNameKeep&) = delete;
  AdrNameKeep& operator=(const AdrNameKeep&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The literal pool's one rule, used alike by the address pass that lays it, the memory
// image that fills it and the address-to-line map: the lines of the program from START
// to END-1 with a non-empty opcode, a word count other than 0 and at least one literal
// record take part in line order; only the first record of a line is laid; a record
// without character words is one word (its value), one with m character words is m
// words (their codes). `f(line, abAdr, value)` is called for every literal word of
// program `prg` in address order, with the address the last address pass gave it and
// its value reduced to 16 bits.
template <class F>
void ForEachLiteralWordW(int prg, F&& f);
template <class F>
void ForEachLiteralWordA(int prg, F&& f);

// The lines of the pool and the first record of each, for the layouts above.
inline bool LineTakesLiteralW(const SrcDataW& line);
inline bool LineTakesLiteralA(const SrcDataA& line);

#include "image/AdrResolveLiteral.h"
