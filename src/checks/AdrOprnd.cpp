// The address operand of the adr,x and r,adr,x forms, and the two operand flags. The
// address loses its trailing comma here, and the comma decision goes on to the index-
// register check of the same line through CommaAriFlagForNextOprnd. The flag is set
// afresh by every address check, so no line's verdict depends on an earlier line.
#include "checks/OperandAccess.h"
#include "checks/OperandCores.h"
#include "platform/Console.h"

namespace {

using namespace chk;

// ---- texts: [language] or [engine][language]; 0 Japanese, 1 English ----

// Operand n empty: [language][n: 1, 2, other]; %1 n.
const Tx kEmpty[2][3] = {
    {TX("%1 つ目のオペランドが必要。"), TX("%1 つ目のオペランドが必要。"), TX("%1 つ目のオペランドが必要。")},
    {TX("The 1st operand is expected. "), TX("The 2nd operand is expected. "), TX("Another operand is expected. ")},
};

// A lone comma.
const Tx kLoneComma[2] = {
    TX("コンマの重複あるいはコンマの前にオペランドの記述がない。  "),
    TX("Dupulication of comma. Or an operand is expected at the left side of the comma. "),
};

// A following operand without a comma: %1 the following operand and %2 the address as
// they stand, %3 and %4 the same as the engine quotes them.
const Tx kNoComma[kEngineCount][2] = {
#define NC_JA(next, op, end) TX(next " 二つ目のオペランド " op " の右にコンマが無いのに三つ目のオペランド（指標レジスタ）" end)
#define NC_EN(lead) TX(lead ": A comma is expected between the 2nd operand and the 3rd one. 2nd operand=%2   3rd operand=%1  ")
#define NC_WIDE {NC_JA("%3: ", "%4", "%3 の記述がある。 "), NC_EN("%3")}
#define NC_NARROW {NC_JA("%1: ", "%4", "%1 の記述がある。(AdrOprnd_1) "), NC_EN("%1")}
    NC_WIDE, NC_WIDE, NC_WIDE, NC_NARROW, NC_NARROW,
    {NC_JA("%1", "%2", "%1 の記述がある。(AdrOprnd_1) "),
     TX("%1: A comma is expected between the 2nd and the 3rd operands. \n2nd operand=%2\n3rd operand=%1")},
#undef NC_JA
#undef NC_EN
#undef NC_WIDE
#undef NC_NARROW
};

// A comma after the address and nothing after it (a warning); %1 n.
const Tx kUselessComma[kEngineCount][2] = {
#define UC_JA TX("指標レジスターの記述がないのだから %1 つ目のオペランドの右のコンマは不要です。あるいは、このコンマに続く指標レジスターの記述が必要です。")
#define UC_EN TX("There is a comma at the right side of the operand. This comma is of no use. " \
                 "Or an index register is expected at the left side of the comma. ")
    {UC_JA, UC_EN}, {UC_JA, UC_EN},
    {UC_JA, TX("There is a comma at the right side of the operand. This comma is of no use. "
               "Or an index register is expected at the right side of the comma. ")},
    {UC_JA, UC_EN}, {UC_JA, UC_EN}, {UC_JA, UC_EN},
#undef UC_JA
#undef UC_EN
};

const char* const kFlagFault1 = "Error of else! ";
const char* const kFlagFault2 = "  -1==ChFlag  GetCommaAriFlagForNextOprnd(...); CommaNextOperand";

template <class E>
bool Present(int line, int idx) {
  return MarkPresent(AccT<E>::ViewOf(line, idx));
}

// The trace the address checks give the flag accessor: this file and a line of it.
std::string Trace(int srcLine) { return std::string("AdrOprnd.cpp ") + IntToStrA(srcLine); }

// Every step of the check, for any operand.
template <class E>
[[gnu::noinline]] int AdrOperandSteps(int line, int n) {
  using A = AccT<E>;
  using Ch = typename E::Char;
  using Str = typename E::Str;
  TCorrectScode& cs = *CorrectScodeP;
  auto& con = E::Con();
  CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = 0;
  const auto rec = A::RefOf(line);
  const auto op = A::ViewOf(rec, n);
  const auto next = A::ViewOf(rec, n + 1);
  // Only a report needs the head.
  auto errHead = [line] { return LineHead<Ch>(MsgKind::Error, line); };
  if (op.empty()) {
    const Tx& said = kEmpty[msg::Col(*CorrectScodeP)][n == 1 ? 0 : n == 2 ? 1 : 2];
    msg::Report(cs, MsgKind::Error, con, errHead() + msg::Fill(Pick<Ch>(said), {Num<Ch>(n)}));
    return 0;
  }
  if ((op.size() == 1 && op[0] == Ch(',')) || (op.size() == 2 && IsBlankOrTab(op[0]) && op[1] == Ch(','))) {
    msg::Report(cs, MsgKind::Error, con, errHead() + Pick<Ch>(kLoneComma[msg::Col(*CorrectScodeP)]));
    return 0;
  }
  CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = op.back() == Ch(',') ? 1 : 0;
  bool missingComma;
  if constexpr (A::kNH) {
    missingComma = CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd == 0 && !next.empty();
    if (CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd == 0) CorrectScodeP->OprndFlags.OprndAriFlag = next.empty() ? 0 : 1;
  } else {
    // The next operand was read above and nothing has set it since.
    missingComma = !CommaAriFlag([] { return Trace(__LINE__); }) && MarkPresent(next);
  }
  if (missingComma) {
    const Str o(op);
    const Str x(next);
    msg::Report(cs, MsgKind::Error, con,
                errHead() + msg::Fill(Pick<Ch>(kNoComma[E::id][msg::Col(*CorrectScodeP)]), {x, o, Quote<E>(x), Quote<E>(o)}));
    return 1;
  }
  // The end mark: a blank or tab right before a comma that ends the text, the comma
  // that ends the text, or the end itself; inner commas are passed over, so only the
  // last two characters are looked at.
  const size_t len = op.size();
  size_t j = len;
  if (op[len - 1] == Ch(',')) j = len >= 2 && IsBlankOrTab(op[len - 2]) ? len - 2 : len - 1;
  if (j < len) {
    bool nextPresent;
    if constexpr (A::kNH) {
      nextPresent = !next.empty();
    } else {
      nextPresent = MarkPresent(next);
    }
    if (op[j] == Ch(',') && !nextPresent) {
      const Tx& said = kUselessComma[E::id][msg::Col(*CorrectScodeP)];
      msg::Report(cs, MsgKind::Warning, con, LineHead<Ch>(MsgKind::Warning, line) + msg::Fill(Pick<Ch>(said), {Num<Ch>(n)}));
    }
    A::Set(rec, n, op.substr(0, j));
  }
  A::WordKazu(rec) = 2;
  A::SecondWord(rec) = 0;
  return 2;
}

template <class E>
int AdrOperandCore(int line, int n) {
  using A = AccT<E>;
  using Ch = typename E::Char;
  if constexpr (!A::kNH) {
    // The most common address, which ends in no comma and has nothing after it, is
    // given at once what the steps would leave for it (its flags, two words).
    const auto rec = A::RefOf(line);
    const auto op = A::ViewOf(rec, n);
    if (!op.empty() && op.back() != Ch(',') && A::ViewOf(rec, n + 1).empty()) {
      CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = 0;
      CorrectScodeP->OprndFlags.OprndAriFlag = 0;
      A::WordKazu(rec) = 2;
      A::SecondWord(rec) = 0;
      AssertStepsAgree<A>(rec, 2, [&] { return AdrOperandSteps<E>(line, n); });
      return 2;
    }
  }
  return AdrOperandSteps<E>(line, n);
}

}  // namespace

bool GetOprndAriFlagW(int line, int idx) { return Present<EngineNWW>(line, idx); }
bool GetOprndAriFlagWP(int line, int idx) { return Present<EngineWP>(line, idx); }
bool GetOprndAriFlag(int line, int idx) { return Present<EngineNA>(line, idx); }
bool GetOprndAriFlagAP(int line, int idx) { return Present<EngineAP>(line, idx); }

bool GetCommaAriFlagForNextOprnd(std::string trace) {
  const unsigned char flag = CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd;
  if (flag == 1) return true;
  if (flag != 0) plat::ConA() << kFlagFault1 << trace << kFlagFault2 << std::endl;
  return false;
}

int CkAdrOperandNW(int line, int n) { return AdrOperandCore<EngineNWW>(line, n); }
int CkAdrOperandNWPCS(int line, int n) { return AdrOperandCore<EngineWP>(line, n); }
int CkAdrOperandNA(int line, int n) { return AdrOperandCore<EngineNA>(line, n); }
int CkAdrOperandAPCS(int line, int n) { return AdrOperandCore<EngineAP>(line, n); }
int CkAdrOperandN(int line, int n) { return AdrOperandCore<EngineNH>(line, n); }
