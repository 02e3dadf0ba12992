// What follows the second register of the r1,r2 form. Doubtful but harmless writing
// (a comma, a blank and a comma) is accepted with a warning or a memo, and the line is
// cleaned so that nothing after the register is taken for an operand.
#include "checks/OperandAccess.h"
#include "checks/OperandCores.h"

namespace {

using namespace chk;

// ---- texts: [language], each message as the lines its replay record holds ----

// Up to five lines; the first empty entry ends them.
struct Lines {
  Tx t[5];
  template <class F>
  void ForEach(F f) const {
    for (const Tx& x : t) {
      if (x.a() == nullptr) break;
      f(x);
    }
  }
};

// W1 a comma after the register and nothing after it.
const Lines kW1[2] = {
    {TX("２つ目のレジスターの右にコンマは不要です。"), TX("２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"),
     TX("空白以降はコメントとなる。 ")},
    {TX("A comma is of no use at the right side of the 2nd operand register. "),
     TX("Either a space or a semicolon is suitable at the right side of the 2nd operand register. "),
     TX("The following description is regarded as a comment in the line. ")},
};

// M1 a blank and a comma after the register (a memo).
const Lines kM1[2] = {
    {TX("２つ目のレジスターの右に空白があれば"), TX("以降はコメントとみなされる。")},
    {TX("When there is a space at the right side "), TX("of the 2nd operand register, "),
     TX("the following in the line is regarded as a comment. ")},
};

// W2 a comma after the register and a further operand.
const Lines kW2[2] = {
    {TX("２つ目のレジスターの右にコンマは不要です。"), TX("コンマがあるとオペランドがさらに続くと読める。"),
     TX("２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"), TX("空白以降はコメントとなる。 ")},
    {TX("The comma is of no use "), TX("at the right side of the 2nd operand register. "),
     TX("Either a space or a semicolon is suitable "), TX("at the right side of the 2nd operand register. "),
     TX("The following in the line is regarded as a comment. ")},
};

// E1 further characters after the register. Its head quotes the register between the
// kind and the line number (NH quotes nothing).
const Lines kE1[2] = {
    {TX("レジスタ名 (GR0 - GR7) が正しくない。")},
    {TX("An exact general register name is expected. ")},
};

// The wide engines keep a record of each report for the replay.
template <class E>
constexpr bool kRecords = E::wide;

// Store heads: 0 error, 1 warning, 4 memo.
template <class E>
void Report(MsgKind k, int recKind, int storeHead, int line, const Lines& lines) {
  using Ch = typename E::Char;
  typename E::Str body;
  lines.ForEach([&](const Tx& t) { body += Pick<Ch>(t); });
  TCorrectScode& cs = *CorrectScodeP;
  if constexpr (kRecords<E>) {
    std::vector<std::wstring> recLines;
    lines.ForEach([&](const Tx& t) { recLines.push_back(t.w()); });
    msg::ReportAt<E>(cs, k, line, body, msg::Record(cs, recKind, storeHead, line, std::wstring(), recLines));
  } else {
    msg::ReportAt<E>(cs, k, line, body);
  }
}

// Where the engines but NH put the quoted register into the head, between its kind and
// its line; %1 the line number. [language]
const Tx kRegInHead[2] = {TX("%1 行目： "), TX("line %1: ")};

template <class E>
void ReportBadReg(int line, const typename E::Str& reg) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  TCorrectScode& cs = *CorrectScodeP;
  const int lang = msg::Col(*CorrectScodeP);
  const Str text = Pick<Ch>(kE1[lang].t[0]);
  if constexpr (E::id == kEngNH) {
    msg::ReportAt<E>(cs, MsgKind::Error, line, text);
  } else {
    Str all = msg::KindHead<Ch>(cs, MsgKind::Error) + Quote<E>(reg) +
              msg::Fill(Pick<Ch>(kRegInHead[lang]), {Num<Ch>(line + 1)}) + text;
    // The narrow engines leave an empty line after it.
    if constexpr (!E::wide) all += Ch('\n');
    msg::Report(cs, MsgKind::Error, E::Con(), all);
  }
  if constexpr (E::wide) {
    CallZenKakuSpaceAnalystNW(reg, line);
  } else {
    CallZenKakuSpaceAnalyst(reg, line);
  }
  // The record follows those the analysis keeps.
  if constexpr (kRecords<E>) StoreRecord(kMsgError, 0, line, QuoteW(reg), {kE1[lang].t[0].w()});
}

// Every step of the check, for any operand.
template <class E>
[[gnu::noinline]] int SecondRegSteps(int line) {
  using A = AccT<E>;
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const int lang = msg::Col(*CorrectScodeP);
  const auto rec = A::RefOf(line);
  const auto reg = A::ViewOf(rec, 2);
  const Ch c3 = At(reg, 3);
  const Ch c4 = At(reg, 4);
  const bool op3 = !A::ViewOf(rec, 3).empty();
  if (c3 == Ch(',') && c4 == Ch() && !op3) {
    Report<E>(MsgKind::Warning, kMsgWarning, 1, line, kW1[lang]);
    return 0;
  }
  if (IsBlankOrTab(c3) && c4 == Ch(',')) {
    A::Set(rec, 2, reg.substr(0, 3));
    Report<E>(MsgKind::Memo, kMsgNote, 4, line, kM1[lang]);
    A::Set(rec, 3, {});
    A::Set(rec, 4, {});
    return 0;
  }
  if (c3 == Ch(',') && c4 == Ch() && op3) {
    A::Set(rec, 2, reg.substr(0, 3));
    A::Set(rec, 3, {});
    Report<E>(MsgKind::Warning, kMsgWarning, 1, line, kW2[lang]);
    return 0;
  }
  if (c3 == Ch()) {
    A::Set(rec, 4, {});
    return 0;
  }
  ReportBadReg<E>(line, Str(reg));
  return 1;
}

template <class E>
int SecondRegCore(int line) {
  using A = AccT<E>;
  const auto rec = A::RefOf(line);
  // The most common operand, the register alone, only loses what stands after it.
  if (A::ViewOf(rec, 2).size() <= 3) {
    A::Set(rec, 4, {});
    AssertStepsAgree<A>(rec, 0, [&] { return SecondRegSteps<E>(line); });
    return 0;
  }
  return SecondRegSteps<E>(line);
}

}  // namespace

int r2NWCS(int line) { return SecondRegCore<EngineNWW>(line); }
int r2NWP(int line) { return SecondRegCore<EngineWP>(line); }
int r2NACS(int line) { return SecondRegCore<EngineNA>(line); }
int r2APCS(int line) { return SecondRegCore<EngineAP>(line); }
int r2(int line) { return SecondRegCore<EngineNH>(line); }
