// The form of a literal. Every engine decides the kind of a literal by the character
// right after its "=" (a digit or a signed digit: decimal; "#": hexadecimal; an
// apostrophe: character) and scans it the same way; they differ in the text they
// print, whether a wide report is also kept for the replay, and whether a faulty
// character literal ends the pass. The pass reads only the code of a line, never its
// comment: "LD GR1,X ;A=B" holds no literal.
//
// The line-record engines work on a copy of the operand text held here for the
// duration of the pass; NH works on its rows in place.
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/OprndCore.h"
#include "directives/Literal.h"
#include "directives/LiteralCore.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using lit::At;
using lit::IsBlankTab;
using lit::IsDigit;

// A message: its lines, %2 the quoted text, %3 the text unquoted; the console
// puts the line head before the first. Bit i of `join` prints line i + 1 on the same
// console line as line i (the WP records keep them apart). An empty line prints an
// empty console line.
struct LitMsg {
  msg::Tx lines[6];
  unsigned join;
};

// ---- message tables: [message][engine][language]; 0 Japanese, 1 English ----

const LitMsg kXJa = {{TX("= と その直後の文字 %2 の組み合わせは、リテラルにもラベルにも読み取れない。"),
                      TX("リテラルは、一つの１０進定数、１６進定数　又は　"), TX("文字定数の前に等号（＝）を付けて記述する。"),
                      TX("（CASL2言語の仕様   2.5 機械語命令）"), TX("したがって、ラベルはリテラル定数としては使えない。")},
                     0};
const LitMsg kXEnNW = {{TX("%2 cannot be read as a literal. %2 cannot be regaraded as a label or an address constant. "),
                        TX("A literal can be described by attaching the equal sign (=)"),
                        TX("before a decimal constant, a hexadecimal constant or a character constant."),
                        TX("(Spec.of CASL2 　2.5 Machine Language Instructions)"), TX("So a label is excluded from a literal.")},
                       0};
const LitMsg kXEnAP = {{TX("%2 cannot be read as a literal. %2 cannot be regaraded as a label or an address constant. "),
                        TX("A literal can be described by attaching the equal sign (=)"),
                        TX("before a decimal　constant, a hexadecimal constant or a character constant."),
                        TX("(Spec.of CASL2 　2.5 Machine Language Instructions)"), TX("So a label is excluded from a literal.")},
                       0};
const LitMsg kXEnNA = {{TX("%2 cannot be read as a literal. %2 cannot be regaraded as a label or an address constant. "),
                        TX("A literal can be described by attaching the equal sign (=)"),
                        TX("before a decimal　constant, a hexadecimal constant or a character constant."),
                        TX("(Spec.of CASL2  2.5 Machine Language Instructions)"), TX("So a label is excluded from a literal.")},
                       0};
const LitMsg kXJaWP = {{TX("= と その直後の文字 %2 の組み合わせは、リテラルにもラベルにも読み取れない。"),
                        TX("リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。"),
                        TX("（CASL2言語の仕様   2.5 機械語命令）"), TX("したがって、ラベルはリテラル定数としては使えない。")},
                       1u << 1};
const LitMsg kXEnWP = {{TX("%2 cannot be read as a literal. "),
                        TX("%2 cannot be regaraded as a label or an address constant. "),
                        TX("A literal can be described by attaching the equal sign (=)before a decimal　constant, "
                        "a hexadecimal constant or a character constant."),
                        TX("(Spec.of CASL2 　2.5 Machine Language Instructions)"), TX("So a label is excluded from a literal.")},
                       1u << 1};
const LitMsg kXJaNH = {{TX("= と その直後の文字 %2 の組み合わせは、リテラルにもアドレス定数（ラベル）にも読み取れない。"),
                        TX("リテラルは、一つの１０進定数、１６進定数　又は　"), TX("文字定数の前に等号（＝）を付けて記述する。"),
                        TX("（CASL2言語の仕様   2.5 機械語命令）"), TX("したがって、ラベルはリテラル定数としては使えない。")},
                       0};
const LitMsg kXEnNH = {{TX("=%2 cannot be read as a literal. %3 cannot be regaraded as an address constant or a label. "),
                        TX("A literal can be described by attaching the equal sign (=)"),
                        TX("before a decimal　constant, a hexadecimal constant or a character constant."),
                        TX("(Spec.of CASL2 　2.5 Machine Language Instructions)"),
                        TX("So a label with an equal sigh is excluded from a literal.")},
                       0};

const LitMsg kC1JaNW = {{TX("%2  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは2個続けて書く。")}, 0};
const LitMsg kC1EnNW = {{TX("%2  The literal string constant is not correctly closed. A string constant starts with an "
                         "apostrophe and end with another apostrophe. Two consecutive apostrophes('') is used as one "
                         "apostrophe(') in a string constant.")},
                        0};
const LitMsg kC1JaWP = {{TX("%2  リテラル文字定数が正しく閉じていない。"), TX("文字定数の中でアポストロフィ(')は2個続けて書く。"),
                         TX("（仕様　２．３（４））")},
                        1u << 1};
const LitMsg kC1EnWP = {{TX("%2  The literal string constant is not correctly closed. A string constant starts with an "
                         "apostrophe and end with another apostrophe. "),
                         TX("Two consecutive apostrophes('') is used as one apostrophe(') in a string constant."),
                         TX("Spec. 2.3 (4): Apostrophes(') must be written twice consecutively.")},
                        0};
const LitMsg kC1JaNA = {{TX("%2: リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。")}, 0};
const LitMsg kC1EnNA = {{TX("%2:  The literal string constant is not correctly closed. A string constant starts with an "
                         "apostrophe and end with another apostrophe. Two consecutive apostrophes('') is used as one "
                         "apostrophe(') in a string constant.")},
                        0};
const LitMsg kC1JaNH = {{TX("%2  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。")}, 0};

const LitMsg kC2Ja = {{TX("リテラルの文字数は１個以上必要。０個は不可。")}, 0};
const LitMsg kC2JaWP = {{TX("リテラルの文字数は１個以上必要です。０個は不可。")}, 0};
const LitMsg kC2JaNA = {{TX(": リテラルの文字数は１個以上必要。０個は不可。")}, 0};
const LitMsg kC2En = {{TX("The length must be more than zero in a literal character constant. It is not allowed to be zero. ")},
                      0};

const LitMsg kDJa = {{TX("リテラル10進定数に 数字以外の文字がある。")}, 0};
const LitMsg kDJaNH = {{TX("リテラル10進定数に 数字以外の文字がある。"), TX("")}, 0};
const LitMsg kDEn = {{TX("There is non-numeral letter in the literal decimal constant. ")}, 0};
const LitMsg kH1Ja = {{TX("リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。")}, 0};
const LitMsg kH1JaNH = {{TX("リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。"), TX("")}, 0};
const LitMsg kH1En = {{TX("A hexadecimal number is written in 0-9 and A-F. ")}, 0};
const LitMsg kH2Ja = {{TX("リテラル16進定数は 4 桁で記述。")}, 0};
const LitMsg kH2JaNH = {{TX("リテラル16進定数は 4 桁で記述。"), TX("")}, 0};
const LitMsg kH2En = {{TX("A hexadecimal number should be written in four letters. ")}, 0};

enum FormMsg { kX = 0, kC1, kC2, kD, kH1, kH2, kFormMsgs };

// Columns: NWW, NaW, WP, AP, NA, NH.
const LitMsg* const kFormText[kFormMsgs][kEngineCount][2] = {
    {{&kXJa, &kXEnNW}, {&kXJa, &kXEnNW}, {&kXJaWP, &kXEnWP}, {&kXJa, &kXEnAP}, {&kXJa, &kXEnNA}, {&kXJaNH, &kXEnNH}},
    {{&kC1JaNW, &kC1EnNW},
     {&kC1JaNW, &kC1EnNW},
     {&kC1JaWP, &kC1EnWP},
     {&kC1JaNW, &kC1EnNW},
     {&kC1JaNA, &kC1EnNA},
     {&kC1JaNH, &kC1EnNW}},
    {{&kC2Ja, &kC2En}, {&kC2Ja, &kC2En}, {&kC2JaWP, &kC2En}, {&kC2Ja, &kC2En}, {&kC2JaNA, &kC2En}, {&kC2Ja, &kC2En}},
    {{&kDJa, &kDEn}, {&kDJa, &kDEn}, {&kDJa, &kDEn}, {&kDJa, &kDEn}, {&kDJa, &kDEn}, {&kDJaNH, &kDEn}},
    {{&kH1Ja, &kH1En}, {&kH1Ja, &kH1En}, {&kH1Ja, &kH1En}, {&kH1Ja, &kH1En}, {&kH1Ja, &kH1En}, {&kH1JaNH, &kH1En}},
    {{&kH2Ja, &kH2En}, {&kH2Ja, &kH2En}, {&kH2Ja, &kH2En}, {&kH2Ja, &kH2En}, {&kH2Ja, &kH2En}, {&kH2JaNH, &kH2En}},
};

// NH only: [language].
const LitMsg kHexBlank[2] = {
    {{TX("１６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。")}, 0},
    {{TX("Hex constants must have at least one hex digit. There is a space just after #. The # is a prefix of "
      "hexadecimal number. Remove off the space at the right side of the #. ")},
     0},
};
const LitMsg kRowNotClosed[2] = {
    {{TX("リテラル文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。たとえば、　='ABC' ")}, 0},
    {{TX("A literal string constant is not correctly closed. The both ends of a literal string should be enclosed by "
      "an apostrophe. For example, ='ABC' ")},
     0},
};


template <class Ch>
std::basic_string<Ch> Quoted(const std::basic_string<Ch>& s) {
  if constexpr (sizeof(Ch) == 1) {
    return QuoteLocA(s);
  } else {
    return QuoteLocW(s);
  }
}

// Prints a message with the error head of the line; counts it unless told not to.
// The WP pass also keeps the lines as a record (`subject`: the quoted text or none).
template <class E>
void Say(TCorrectScode& cs, int line, const LitMsg& m, const typename E::Str& text, bool count = true,
         bool record = false, bool subject = false) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const Str q = Quoted(text);
  std::vector<Str> lines;
  for (const msg::Tx& l : m.lines) {
    if (l.a() == nullptr) break;
    lines.push_back(msg::Fill(l.Get<Ch>(), {Str(), q, text}));
  }
  Str all = msg::LineHead<Ch>(cs, MsgKind::Error, line);
  for (size_t i = 0; i < lines.size(); ++i) {
    all += lines[i];
    if (i + 1 < lines.size() && (m.join & (1u << i)) == 0) all += Ch('\n');
  }
  if constexpr (E::wide) {
    if (record) {
      const TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, subject ? q : std::wstring(), lines);
      if (count) {
        msg::Report(cs, MsgKind::Error, E::Con(), all, rec);
      } else {
        msg::Note(E::Con(), all, rec);
      }
      return;
    }
  }
  if (count) {
    msg::Report(cs, MsgKind::Error, E::Con(), all);
  } else {
    msg::Note(E::Con(), all);
  }
}

template <class E>
void SayForm(TCorrectScode& cs, FormMsg m, int line, const typename E::Str& text) {
  // Only the WP pass keeps records, of its literal-form and character-literal faults.
  const bool record = E::id == kEngWP && (m == kX || m == kC1 || m == kC2);
  Say<E>(cs, line, *kFormText[m][E::id][msg::Col(cs)], text, true, record, m == kX || m == kC1);
}

// ---- the checks of one literal, on a text where it starts at or after `from` ----

// The digits after the first "=" that a digit follows; signed literals are not scanned.
template <class E>
lit::DecScan DecCheck(TCorrectScode& cs, int line, const typename E::Str& w, size_t from, bool& found) {
  using Ch = typename E::Char;
  std::basic_string_view<Ch> v(w);
  found = false;
  for (size_t p = v.find(Ch('='), from); p != v.npos; p = v.find(Ch('='), p + 1)) {
    if (!IsDigit(At(v, p + 1))) continue;
    found = true;
    lit::DecScan d = lit::ScanDec(v, p + 1);
    if (d.bad) SayForm<E>(cs, kD, line, w);
    return d;
  }
  return {};
}

template <class E>
lit::HexScan HexCheck(TCorrectScode& cs, int line, const typename E::Str& w, size_t from, bool& found) {
  using Ch = typename E::Char;
  std::basic_string_view<Ch> v(w);
  const Ch pair[2] = {Ch('='), Ch('#')};
  size_t p = v.find(std::basic_string_view<Ch>(pair, 2), from);
  found = p != v.npos;
  if (!found) return {};
  lit::HexScan h = lit::ScanHex(v, p + 2);
  if (h.bad) SayForm<E>(cs, kH1, line, w);
  if (h.count != 4) SayForm<E>(cs, kH2, line, w);
  return h;
}

template <class E>
lit::CharScan CharCheck(TCorrectScode& cs, int line, const typename E::Str& w, size_t from, bool& found) {
  using Ch = typename E::Char;
  std::basic_string_view<Ch> v(w);
  const Ch pair[2] = {Ch('='), Ch('\'')};
  size_t p = v.find(std::basic_string_view<Ch>(pair, 2), from);
  found = p != v.npos;
  if (!found) return {};
  lit::CharScan c = lit::ScanChar(v, p + 2);
  if (!lit::WellClosed(v, c)) SayForm<E>(cs, kC1, line, w);
  if (c.count == 0) SayForm<E>(cs, kC2, line, w);
  return c;
}

// ---- the line-record engines ----

// The copy of the operand text the pass works on; empty (no value) outside the pass.
template <class Ch>
std::optional<std::basic_string<Ch>>& Work(TCorrectScode& cs) {
  if constexpr (sizeof(Ch) == 1) {
    return cs.LiteralWorkA;
  } else {
    return cs.LiteralWorkW;
  }
}

enum class Form { Dec, Hex, Char, None };

// The kind by the two characters after the literal's "=". `charNeedsOne`: a character
// literal needs a character after its apostrophe (else "='" at the end is no form).
template <class Ch>
Form FormOf(std::basic_string_view<Ch> w, size_t eq, bool charNeedsOne) {
  const Ch c1 = At(w, eq + 1);
  const Ch c2 = At(w, eq + 2);
  if (IsDigit(c1)) return Form::Dec;
  if ((c1 == Ch('+') || c1 == Ch('-')) && IsDigit(c2)) return Form::Dec;
  if (c1 == Ch('#') && lit::IsHexCap(c2)) return Form::Hex;
  if (c1 == Ch('\'') && (!charNeedsOne || eq + 2 < w.size())) return Form::Char;
  return Form::None;
}

// A line without opcode, or one whose operands hold no literal. The opcode is matched
// as a packed key: a text that is not short ASCII packs to no table word.
template <class Ch>
bool SkippedOp(std::basic_string_view<Ch> op) {
  using ftext::AsciiKey;
  using V = std::string_view;
  static constexpr uint64_t kKeys[] = {AsciiKey(V("DC")),    AsciiKey(V("DS")),   AsciiKey(V("NOP")),
                                       AsciiKey(V("RPUSH")), AsciiKey(V("RPOP")), AsciiKey(V("RET")),
                                       AsciiKey(V("START")), AsciiKey(V("END"))};
  if (op.empty()) return true;
  const uint64_t key = AsciiKey(op);
  if (key == 0) return false;
  for (uint64_t k : kKeys) {
    if (key == k) return true;
  }
  return false;
}

// What each engine's pass calls for the literal it found, and whether a faulty
// character literal ends it.
template <class E>
struct FormMembers;

// The wide engines check a decimal or hexadecimal literal in the work text.
template <class E>
struct WideFormMembers {
  static constexpr bool charNeedsOne = true;
  static int Dec(TCorrectScode& cs, int line) {
    bool f;
    DecCheck<E>(cs, line, *cs.LiteralWorkW, 0, f);
    return 0;
  }
  static int Hex(TCorrectScode& cs, int line) {
    bool f;
    HexCheck<E>(cs, line, *cs.LiteralWorkW, 0, f);
    return 0;
  }
};
template <>
struct FormMembers<EngineNWW> : WideFormMembers<EngineNWW> {
  static int Char(TCorrectScode& cs, int line) { return CkLiteralClose15NW(cs, line); }
};
template <>
struct FormMembers<EngineWP> : WideFormMembers<EngineWP> {
  static int Char(TCorrectScode& cs, int line) { return CkLiteralClose15NWP(cs, line); }
};
template <>
struct FormMembers<EngineAP> {
  static constexpr bool charNeedsOne = true;
  static int Dec(TCorrectScode& cs, int line) { return CkLiteralNA_Dec(cs, line); }
  static int Hex(TCorrectScode& cs, int line) { return CkLiteralNA_Hex(cs, line); }
  static int Char(TCorrectScode& cs, int line) { return CkLiteralClose15AP(cs, line); }
};
template <>
struct FormMembers<EngineNA> {
  static constexpr bool charNeedsOne = false;
  static int Dec(TCorrectScode& cs, int line) { return CkLiteralNA_Dec(cs, line); }
  static int Hex(TCorrectScode& cs, int line) { return CkLiteralNA_Hex(cs, line); }
  static int Char(TCorrectScode& cs, int line) { return CkLiteralNA_CharConst(cs, line); }
};

// One program: the literal of every instruction line that has one. A literal of no
// form ends the pass; so does a negative answer of the character check (WP, AP).
template <class E>
int FormPass(TCorrectScode& cs, int prg) {
  using Ch = typename E::Char;
  using M = FormMembers<E>;
  auto& work = Work<Ch>(cs);
  int from = 0, to = 0;
  if (PrgLines<E>(prg, from, to)) {
    auto& lines = E::Lines();
    for (int i = from; i < to; ++i) {
      const auto& line = lines[static_cast<size_t>(i)];
      // Cutting the comment only shortens the text: without a "=" in the whole field
      // there is none in front of the comment either. The code is read in place; only a
      // line with a literal is copied, into the pass's one work text. Most lines have no
      // "=", so that is asked before the opcode.
      const std::basic_string_view<Ch> field = line.OprndComStr.view();
      if (field.find(Ch('=')) == std::basic_string_view<Ch>::npos) continue;
      if (SkippedOp(line.OpStr.view())) continue;
      const std::basic_string_view<Ch> code = lit::CodeView(field);
      const size_t eq = code.find(Ch('='));
      if (eq == std::basic_string_view<Ch>::npos) continue;
      if (!work) work.emplace();
      work->assign(code);
      lit::CloseUpAt(*work, eq);
      const std::basic_string_view<Ch> w(*work);
      const Form f = FormOf(w, w.find(Ch('=')), M::charNeedsOne);
      if (f == Form::None) {
        SayForm<E>(cs, kX, i, *work);
        break;
      }
      if (f == Form::Dec) M::Dec(cs, i);
      if (f == Form::Hex) M::Hex(cs, i);
      if (f == Form::Char && M::Char(cs, i) < 0) break;
    }
  }
  work.reset();
  return cs.ErrorKazu > 0 ? -1 : 0;
}

// The character check of a pass; `answersErrors`: -1 while errors are counted.
template <class E>
int CharOfWork(TCorrectScode& cs, int line, bool answersErrors) {
  auto& work = Work<typename E::Char>(cs);
  if (work) {
    bool f;
    CharCheck<E>(cs, line, *work, 0, f);
  }
  return answersErrors && cs.ErrorKazu > 0 ? -1 : 0;
}

}  // namespace

int CkLiteral15NW(TCorrectScode& cs, int prg) { return FormPass<EngineNWW>(cs, prg); }
int CkLiteralNWP(TCorrectScode& cs, int prg) { return FormPass<EngineWP>(cs, prg); }
int CkLiteral15AP(TCorrectScode& cs, int prg) { return FormPass<EngineAP>(cs, prg); }
int CkLiteralNA(TCorrectScode& cs, int prg) { return FormPass<EngineNA>(cs, prg); }

int CkLiteralClose15NW(TCorrectScode& cs, int line) { return CharOfWork<EngineNWW>(cs, line, false); }
int CkLiteralClose15NWP(TCorrectScode& cs, int line) { return CharOfWork<EngineWP>(cs, line, true); }
int CkLiteralClose15AP(TCorrectScode& cs, int line) { return CharOfWork<EngineAP>(cs, line, true); }

// The narrow checks serve the NA and the AP pass alike; their texts are the same.
int CkLiteralNA_Dec(TCorrectScode& cs, int line) {
  bool f;
  if (cs.LiteralWorkA) DecCheck<EngineNA>(cs, line, *cs.LiteralWorkA, 0, f);
  return 0;
}
int CkLiteralNA_Hex(TCorrectScode& cs, int line) {
  bool f;
  if (cs.LiteralWorkA) HexCheck<EngineNA>(cs, line, *cs.LiteralWorkA, 0, f);
  return 0;
}
int CkLiteralNA_CharConst(TCorrectScode& cs, int line) { return CharOfWork<EngineNA>(cs, line, false); }

// ---- NH: the rows of a program, in place ----

namespace {

constexpr size_t kRowLen = 80;  // characters a row holds before its terminator

bool IsRow(int line) { return line >= 0 && line <= kNhLines; }

std::string RowOf(int line) {
  const char* row = BasicDataP->ChHLine[line];
  return std::string(row, strnlen(row, kRowLen));
}

void SetRow(int line, const std::string& s) {
  char* row = BasicDataP->ChHLine[line];
  const size_t n = s.size() < kRowLen ? s.size() : kRowLen;
  std::memcpy(row, s.data(), n);
  row[n] = '\0';
}

// The instruction rows of program prg: from its START line up to, not including,
// its first DC or DS line, as the checking object holds them.
bool NhFormRows(const TCorrectScode& cs, int prg, int& from, int& to) {
  if (prg < 0 || prg >= kNhPrgSlots) return false;
  auto clamp = [](int i) { return i < 0 ? 0 : (i > kNhLines + 1 ? kNhLines + 1 : i); };
  from = clamp(cs.StartLineList[prg]);
  to = clamp(cs.DefLineList[prg]);
  return true;
}

template <class F>
void ForNhFormRows(const TCorrectScode& cs, int prg, F f) {
  int from = 0, to = 0;
  if (!NhFormRows(cs, prg, from, to)) return;
  for (int i = from; i < to && i <= kNhLines; ++i) f(i);
}

// Runs of blanks and tabs in [from, to) cut to their first character; `one`: each
// run becomes one blank instead.
std::string SqueezeRuns(const std::string& s, size_t from, size_t to, bool one) {
  std::string out = s.substr(0, from);
  for (size_t i = from; i < s.size(); ++i) {
    if (i < to && IsBlankTab(s[i]) && i > from && IsBlankTab(s[i - 1])) continue;
    out += (i < to && one && IsBlankTab(s[i])) ? ' ' : s[i];
  }
  return out;
}

}  // namespace

int CutCommentSqueezeBlankN(TCorrectScode&, int line, int pos) {
  if (!IsRow(line)) return 0;
  std::string row = RowOf(line);
  const size_t p = pos < 0 ? 0 : (static_cast<size_t>(pos) > row.size() ? row.size() : static_cast<size_t>(pos));
  const size_t semi = row.find(';', p);
  if (semi != std::string::npos) row.resize(semi);
  SetRow(line, SqueezeRuns(row, p, row.size(), true));
  return 0;
}

int CkLiteralN_Dec(TCorrectScode& cs, int line, int pos) {
  if (!IsRow(line) || pos < 0) return 0;
  bool found = false;
  const lit::DecScan d = DecCheck<EngineNH>(cs, line, RowOf(line), static_cast<size_t>(pos), found);
  if (found && !d.bad) CutCommentSqueezeBlankN(cs, line, static_cast<int>(d.stop));
  return 0;
}

int CkLiteralN_Hex(TCorrectScode& cs, int line, int pos) {
  if (!IsRow(line) || pos < 0) return 0;
  bool found = false;
  const lit::HexScan h = HexCheck<EngineNH>(cs, line, RowOf(line), static_cast<size_t>(pos), found);
  if (found && h.count == 4) CutCommentSqueezeBlankN(cs, line, static_cast<int>(h.stop));
  return 0;
}

int CkLiteralN_CharConst(TCorrectScode& cs, int line, int pos) {
  if (!IsRow(line) || pos < 0) return 0;
  bool found = false;
  const lit::CharScan c = CharCheck<EngineNH>(cs, line, RowOf(line), static_cast<size_t>(pos), found);
  if (found && c.closing) CutCommentSqueezeBlankN(cs, line, static_cast<int>(c.close) + 1);
  return 0;
}

int CkLiteralN(TCorrectScode& cs, int prg) {
  ForNhFormRows(cs, prg, [&cs](int i) {
    const std::string row = RowOf(i);
    // A row whose "=" comes after more than five blanks, tabs and commas holds no
    // literal this check looks at.
    int seps = 0;
    size_t q = std::string::npos;
    for (size_t j = 0; j < row.size(); ++j) {
      if (row[j] == '=') {
        q = j;
        break;
      }
      if ((IsBlankTab(row[j]) || row[j] == ',') && ++seps > 5) break;
    }
    if (q == std::string::npos) return;
    const std::string_view v(row);
    const char c1 = At(v, q + 1);
    const int at = static_cast<int>(q);
    if (IsDigit(c1)) {
      CkLiteralN_Dec(cs, i, at);
    } else if ((c1 == '+' || c1 == '-') && IsDigit(At(v, q + 2))) {
      // A signed literal's digits are not judged here, but it ends where an unsigned
      // one ends: what follows good digits is tidied and its comment cut, else the
      // comment would stay in the row as a third operand.
      const lit::DecScan d = lit::ScanDec(v, q + 2);
      if (!d.bad) CutCommentSqueezeBlankN(cs, i, static_cast<int>(d.stop));
      CkLiteralN_Dec(cs, i, at + 1);
    } else if (c1 == '#') {
      CkLiteralN_Hex(cs, i, at);
    } else if (c1 == '\'') {
      CkLiteralN_CharConst(cs, i, at);
    } else {
      SayForm<EngineNH>(cs, kX, i, row);
    }
  });
  return 0;
}

int CkHexSpaceN(TCorrectScode& cs, int prg) {
  // 1: blanks after the first "=".
  ForNhFormRows(cs, prg, [](int i) { SetRow(i, lit::CloseUpAfterFirstEqual(RowOf(i))); });
  // 2: blanks after the sign of the first "=+" or "=-".
  ForNhFormRows(cs, prg, [](int i) {
    const std::string row = RowOf(i);
    for (size_t j = 0; j + 1 < row.size(); ++j) {
      if (row[j] == '=' && (row[j + 1] == '+' || row[j + 1] == '-')) {
        SetRow(i, lit::CloseUpAfter(row, j + 1));
        return;
      }
    }
  });
  // 3: a blank right after "=#" is reported; the row stays.
  ForNhFormRows(cs, prg, [&cs](int i) {
    const std::string row = RowOf(i);
    const size_t eq = row.find('=');
    if (eq == std::string::npos) return;
    if (At(std::string_view(row), eq + 1) == '#' && At(std::string_view(row), eq + 2) == ' ') {
      Say<EngineNH>(cs, i, kHexBlank[msg::Col(cs)], row);
    }
  });
  // 4: in front of the first "=", each run of blanks and tabs cut to its first one.
  ForNhFormRows(cs, prg, [](int i) {
    const std::string row = RowOf(i);
    const size_t eq = row.find('=');
    SetRow(i, SqueezeRuns(row, 0, eq == std::string::npos ? row.size() : eq, false));
  });
  return 0;
}

int literal2mNCS(TCorrectScode& cs, int line, int* writePos, int* readPos) {
  if (!IsRow(line) || writePos == nullptr || readPos == nullptr) return 1;
  const std::string src = RowOf(line);
  auto clamp = [&src](int p) { return p < 0 ? size_t{0} : (static_cast<size_t>(p) > src.size() ? src.size() : static_cast<size_t>(p)); };
  size_t w = clamp(*writePos);
  size_t r = clamp(*readPos);
  // The row edit has only dropped characters before this point: the written part is
  // the row's own beginning.
  std::string out = src.substr(0, w);
  const std::string_view v(src);
  if (At(v, r) != '\'') {
    SetRow(line, out);
    Say<EngineNH>(cs, line, kRowNotClosed[msg::Col(cs)], src, false);
    return 1;
  }
  out += '\'';
  ++r;
  while (r < src.size()) {
    const char c = src[r];
    if (IsBlankTab(c) && At(v, r + 1) == ',') {
      out += c;
      out += ',';
      r += 2;
      if (IsBlankTab(At(v, r))) ++r;
    } else if (c == ',' && IsBlankTab(At(v, r + 1))) {
      out += ',';
      r += 2;
    } else if (c == ';') {
      break;
    } else {
      out += c;
      ++r;
    }
  }
  SetRow(line, out);
  *writePos = static_cast<int>(out.size());
  *readPos = static_cast<int>(r);
  return 1;
}
