// What the instruction families share: one view of a line over every engine's storage
// (the line records of AP, NA, NaW, NWW and WP, the fixed rows of NH), the engine's
// operand cores, and the message builder that turns a table text into the line's
// message. Used by the family files only.
#pragma once
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "checks/InstrFamilies.h"
#include "checks/OperandAccess.h"
#include "checks/OperandCores.h"
#include "platform/Console.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/TextHelpers.h"

namespace instrck {

// A narrow (CP932) table text in the engine's character type.
inline std::string Txt(const char* s, char) { return s; }
inline std::wstring Txt(const char* s, wchar_t) { return MbStrToWStr(s); }
template <class E>
typename E::Str T(const char* s) {
  return Txt(s, typename E::Str::value_type());
}
// An instruction's name as the tables write it, in both widths and measured when the
// program is built: a check hands it on in the engine's width without converting it.
using msg::Tx;
using Name = Tx;
template <class E>
constexpr std::basic_string_view<typename E::Char> N(const Name& n) {
  return n.View<typename E::Char>();
}

using chk::At;
using chk::Quote;

// "G", "R" and a digit from lo to hi at the start of the text.
template <class S>
bool StartsWithReg(const S& s, char lo = '0', char hi = '7') {
  return chk::BeginsGR(s, lo, hi);
}

// A register name standing alone: "GR", a digit from lo to hi, then the end of the
// text, a blank or a tab.
template <class S>
bool IsLoneReg(const S& s, char lo, char hi) {
  auto c = At(s, 3);
  return StartsWithReg(s, lo, hi) && (c == 0 || chk::IsBlankOrTab(c));
}

// One line of an engine: the line records of AP, NA, NaW, NWW and WP, or the NH rows.
// The record is fetched once, when the view is made. Op reads an operand in place: the
// view lasts until that operand is next set.
template <class E>
class LineView {
 public:
  using Str = typename E::Str;
  using Acc = chk::AccT<E>;
  using View = typename Acc::View;
  static bool Valid(int line) { return Acc::HasLine(line); }
  explicit LineView(int line) : ref_(Acc::RefOf(line)) {}

  View Op(int k) const { return Acc::ViewOf(ref_, k); }
  void SetOp(int k, View s) { Acc::Set(ref_, k, s); }
  void CutToReg(int k) { Acc::CutToReg(ref_, k); }
  Str OpCode() const { return Acc::Opcode(ref_); }
  int& FirstWord() { return Acc::FirstWord(ref_); }
  int& SecondWord() { return Acc::SecondWord(ref_); }
  int& WordKazu() { return Acc::WordKazu(ref_); }
  int& OprndKazu() { return Acc::OprndKazu(ref_); }

 private:
  typename Acc::Ref ref_;
};

// Operand 1 cut after the register name (the comma that followed it goes).
template <class E>
void CutAfterReg(LineView<E>& v) {
  v.CutToReg(1);
}

// ---- the engine's operand cores and first-operand checks, by engine ----

template <class E>
struct Cores;

template <>
struct Cores<EngineNWW> {
  using S = std::wstring_view;
  static int FirstOp(int l, S m, S j, S e) { return CkOpTypeOprndOneNW(l, m, j, e); }
  static int FirstOpCS(int l, S m, S j, S e) { return CkOpTypeOprndOneNWCS(l, m, j, e); }
  static int AdrFirst(int l, S m, S j, S e) { return CkOpTypeOprndOneAdrNW(l, m, j, e); }
  static int LoneReg(int l, S m) { return CkOpTypeOprndOneRegNW(l, m); }
  static bool CommaNotNeeded(int l, S m) { return CkCommaNotNeededNW(l, m); }
  static int Analyst(S op, int l) { return AnalystNW(op, l); }
  static int Adr(int l, int n) { return CkAdrOperandNW(l, n); }
  static int Index(int l, int n) { return RegXNWCS(l, n); }
  static int SecondReg(int l) { return r2NWCS(l); }
  static int Refuse(int l, const char* m) { return DspSyntaxErrorMsgWP(l, T<EngineNWW>(m)); }
};

template <>
struct Cores<EngineWP> {
  using S = std::wstring_view;
  static int FirstOp(int l, S m, S j, S e) { return CkOpTypeOprndOneWP(l, m, j, e); }
  static int FirstOpCS(int l, S m, S j, S e) { return CkOpTypeOprndOneNWPCS(l, m, j, e); }
  static int AdrFirst(int l, S m, S j, S e) { return CkOpTypeOprndOneAdrWP(l, m, j, e); }
  static int LoneReg(int l, S m) { return CkOpTypeOprndOneRegWP(l, m); }
  static bool CommaNotNeeded(int l, S m) { return CkCommaNotNeededWP(l, m); }
  static int Analyst(S op, int l) { return AnalystNW(op, l); }
  static int Adr(int l, int n) { return CkAdrOperandNWPCS(l, n); }
  static int Index(int l, int n) { return RegXNWPCS(l, n); }
  static int SecondReg(int l) { return r2NWP(l); }
  static int Refuse(int l, const char* m) { return DspSyntaxErrorMsgWP(l, T<EngineWP>(m)); }
};

template <>
struct Cores<EngineNA> {
  using S = std::string_view;
  static int FirstOp(int l, S m, S j, S e) { return CkOpTypeOprndOneNA(l, m, j, e); }
  static int FirstOpCS(int l, S m, S j, S e) { return CkOpTypeOprndOneNACS(l, m, j, e); }
  static int AdrFirst(int l, S m, S j, S e) { return CkOpTypeOprndOneAdrNA(l, m, j, e); }
  static int LoneReg(int l, S m) { return CkOpTypeOprndOneRegNA(l, m); }
  static bool CommaNotNeeded(int l, S m) { return CkCommaNotNeededNA(l, m); }
  static int Analyst(S op, int l) { return ::Analyst(op, l); }
  static int Adr(int l, int n) { return CkAdrOperandNA(l, n); }
  static int Index(int l, int n) { return RegXNA(l, n); }
  static int SecondReg(int l) { return r2NACS(l); }
  static int Refuse(int l, const char* m) { return DspSyntaxErrorMsgAP(l, m); }
};

template <>
struct Cores<EngineAP> {
  using S = std::string_view;
  static int FirstOp(int l, S m, S j, S e) { return CkOpTypeOprndOneAP(l, m, j, e); }
  static int FirstOpCS(int l, S m, S j, S e) { return CkOpTypeOprndOneAPCS(l, m, j, e); }
  static int AdrFirst(int l, S m, S j, S e) { return CkOpTypeOprndOneAdrAP(l, m, j, e); }
  static int LoneReg(int l, S m) { return CkOpTypeOprndOneRegAP(l, m); }
  static bool CommaNotNeeded(int l, S m) { return CkCommaNotNeededAP(l, m); }
  static int Analyst(S op, int l) { return ::Analyst(op, l); }
  static int Adr(int l, int n) { return CkAdrOperandAPCS(l, n); }
  static int Index(int l, int n) { return RegXAPCS(l, n); }
  static int SecondReg(int l) { return r2APCS(l); }
  static int Refuse(int l, const char* m) { return DspSyntaxErrorMsgAP(l, m); }
};

// NH's first-operand check takes the mnemonic alone.
template <>
struct Cores<EngineNH> {
  using S = std::string_view;
  static int FirstOp(int l, S m, S, S) { return CkOpTypeOprndOne(l, m); }
  static int FirstOpCS(int l, S m, S, S) { return CkOpTypeOprndOne(l, m); }
  static int AdrFirst(int l, S m, S j, S e) { return CkOpTypeOprndOneAdr(l, m, j, e); }
  static int LoneReg(int l, S m) { return CkOpTypeOprndOneReg(l, m); }
  static bool CommaNotNeeded(int l, S m) { return GRxLabelAll(l, m); }
  static int Analyst(S, int l) { return AnalystRegMoziNA(l); }
  static int Adr(int l, int n) { return CkAdrOperandN(l, n); }
  static int Index(int l, int n) { return RegX(l, n); }
  static int SecondReg(int l) { return r2(l); }
  static int Refuse(int l, const char* m) { return DspSyntaxErrorMsgAP(l, m); }
};

// ---- messages ----

// What fills a family's table text (`msg::Fill`): %1 the head of the line, %2 the
// instruction's name, %3 the operand as written, %4 the line number counted from 1; a
// text leaves out what it does not say. The head is TCommonBase's frame of the kind
// ("Error : line n: " / "エラー： n 行目： "), or TCorrectScode's own narrow frame
// ("Error: line= n: " / "エラー n行目 ") where a member prints that one.
enum class Frame { kLine, kOwn };
template <class Ch>
std::basic_string<Ch> Text(const msg::Tx& t, int line, MsgKind k, std::basic_string_view<Ch> name = {},
                           std::basic_string_view<Ch> op = {}, Frame frame = Frame::kLine) {
  using S = std::basic_string<Ch>;
  S head = frame == Frame::kOwn ? Txt(chk::OwnHeadA(k, line).c_str(), Ch()) : chk::LineHead<Ch>(k, line);
  return msg::Fill(t.Get<Ch>(), {head, S(name), S(op), Txt(IntToStrA(line + 1).c_str(), Ch())});
}

// Prints a whole message on the engine's stream and ends its last line.
template <class E>
void Say(const typename E::Str& msg) {
  E::Con() << msg << std::endl;
}

// ---- the r,adr,x or r1,r2 instructions: arithmetic, logical and compare ----

struct RegAdrInstr {
  Name mnem;
  Name ja;                    // the names handed to the first-operand check
  Name en;
  int code;                   // r,adr,x
  int codeRegReg;             // r1,r2
  bool goesOnWithoutOprnd2;   // after the operand-2 message: go on, or answer 1
  const msg::Tx (*missing)[2];  // the operand-2 message, [engine][language]
};

// How an engine's member differs beyond its table column.
struct RegAdrQuirks {
  bool missingOnNarrow = false;       // the operand-2 message goes to the narrow stream
  msg::Tx unknownWordKazu{};  // printed when the address check left neither 1 nor 2
};

// The operand-2 message, apart from the check: a line seldom needs it.
template <class E>
[[gnu::noinline]] void ReportNoOprnd2(int line, const RegAdrInstr& in, const RegAdrQuirks& qk) {
  using Ch = typename E::Char;
  TCorrectScode& cs = *CorrectScodeP;
  const msg::Tx& text = in.missing[E::id][msg::Col(cs)];
  if (qk.missingOnNarrow) {
    msg::Report(cs, MsgKind::Error, plat::ConA(), Text<char>(text, line, MsgKind::Error));
  } else {
    msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(text, line, MsgKind::Error));
  }
}

// The first word is rebuilt from 0; operand 1 must be a register (answer of the
// first-operand check when positive); operand 2 a register (r1,r2, one word, judged by
// the second-register check) or an address (address check, then the index register).
template <class E>
int RegAdrCheckT(int line, const RegAdrInstr& in, RegAdrQuirks qk = {}) {
  if (!LineView<E>::Valid(line)) return 0;
  LineView<E> v(line);
  v.FirstWord() = 0;
  int c = Cores<E>::FirstOp(line, N<E>(in.mnem), N<E>(in.ja), N<E>(in.en));
  if (c > 0) return c;
  const auto op1 = v.Op(1);
  if (!StartsWithReg(op1)) return c;  // a counter at 0 vouches for the register
  int r1 = At(op1, 2) - '0';
  v.FirstWord() |= r1 << 4;
  CutAfterReg(v);
  const auto op2 = v.Op(2);
  if (op2.empty()) {
    ReportNoOprnd2<E>(line, in, qk);
    if (!in.goesOnWithoutOprnd2) return 1;
  }
  if (StartsWithReg(op2)) {
    int r2 = At(op2, 2) - '0';
    v.FirstWord() |= r2;
    if (Cores<E>::SecondReg(line) != 0) return 1;
    v.WordKazu() = 1;
    v.FirstWord() |= in.codeRegReg | (r1 << 4) | r2;
    return 0;
  }
  Cores<E>::Adr(line, 2);
  if (v.WordKazu() == 1) {
    v.FirstWord() |= in.codeRegReg;
  } else if (v.WordKazu() == 2) {
    v.FirstWord() |= in.code;
  } else if (qk.unknownWordKazu.a() != nullptr) {
    E::Con() << N<E>(qk.unknownWordKazu) << std::endl;
  }
  return Cores<E>::Index(line, 3) != 0 ? 1 : 0;
}

}  // namespace instrck
