// The index register after an address operand: missing, superfluous, GR0 or malformed,
// decided with the comma verdict the address check of the same line has just left.
// A malformed one is explained in detail afterwards.
#include "checks/AnalysisCalls.h"
#include "checks/OperandAccess.h"
#include "checks/OperandCores.h"
#include "platform/Locale.h"

namespace {

using namespace chk;

// ---- texts: [language] or [engine][language]; 0 Japanese, 1 English ----

// R1 a comma after the address and no index register: quoted PREV, then this; the wide
// engines put ": " before it.
const Tx kNoIndex[kEngineCount][2] = {
#define R1_JA "  二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 "
#define R1_EN "  Although there is a comma at the right side of the 2nd operand, there is no description " \
              "of an index register follwing the comma. "
    {TX(": " R1_JA), TX(": " R1_EN)}, {TX(": " R1_JA), TX(": " R1_EN)}, {TX(": " R1_JA), TX(": " R1_EN)},
    {TX(R1_JA), TX(R1_EN)}, {TX(R1_JA), TX(R1_EN)}, {TX(R1_JA), TX(R1_EN)},
#undef R1_JA
#undef R1_EN
};

// R2 no comma after the address and a further operand: quoted X, then this. The
// English head has no ": " after the line number.
const Tx kNoCommaBefore[kEngineCount][2] = {
#define R2_JA TX(": 第2オペランドの右にコンマが無い。 第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 ")
#define R2_EN TX(": Either a comma or a comment mark(;)is expected at the right side of the 2nd operand. ")
    {R2_JA, R2_EN}, {R2_JA, R2_EN}, {R2_JA, R2_EN}, {R2_JA, R2_EN}, {R2_JA, R2_EN},
    {TX(" 二つめのオペランドの右にコンマが無いのにコンマの右に指標レジスタの記述がある。 "),
     TX("  A comma is expected between the 2nd and the 3rd operand. "
        "A comma is expected at the left of the index register. ")},
#undef R2_JA
#undef R2_EN
};

// R3 GR0.
const Tx kGR0[2] = {TX("指標レジスターに GR0 は使えない。 "), TX("GR0 cannnot be used as an index register. ")};

// R4 a comma after the index register (a warning).
const Tx kCommaAfter[2] = {
    TX("指標レジスターの右のコンマは不要です。"),
    TX("A comma is of no use at the right side of the the index register. "),
};

// R5 not GR1 to GR7: quoted X, then this.
const Tx kBadIndex[kEngineCount][2] = {
#define R5_JA TX(" 指標レジスター GR1-GR7 が正しく記述されていない。")
#define R5_EN TX("  An exact description of Index Register(GR1-GR7) is expected. ")
    {R5_JA, R5_EN}, {R5_JA, R5_EN},
    {R5_JA, TX("  An exact description of one of the Index Registers(GR1-GR7) is expected there. ")},
    {R5_JA, R5_EN}, {R5_JA, R5_EN},
    {R5_JA, TX(":  An exact description of Index Register(GR1-GR7) is expected. ")},
#undef R5_JA
#undef R5_EN
};

// WP: X begins with a comma (after R5): quoted X, then this.
const Tx kDoubleComma[2] = {TX(" コンマの連続がある。"), TX("  Duplication of comma between two operands! ")};

// The diagnosis of a malformed index register.
const Tx kIndexGR89[2] = {
    TX(" 指標レジスタに使えるのは GR1-GR7 の7個だけです。 GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 "),
    TX("Neither GR8 nor GR9 is a general register of comet2. "
       "Each of the GR1-GR7 can be used as an index register. "
       "GR0 is not allowed to be an index register. "),
};
// X, then this.
const Tx kIndexDigit[2] = {
    TX(": レジスタ名（やラベル）の先頭文字に数字は使えない。"),
    TX(": The 1st character of a label must be a capital alphabetical letter. "
       "A numeral cannot be used as the 1st letter of a label. "),
};
const Tx kIndexSmall[2] = {
    TX(": 小文字がある。 小文字は CASL2 では使えない。"),
    TX(": There is a small letter in it. A small letter is not allowed to be used in casl2. "),
};

template <class E>
int AnalystIndexCore(int line, int n) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const Str x = AccT<E>::Get(line, n);
  const int lang = msg::Col(*CorrectScodeP);
  int found = 0;
  auto report = [&](const Str& body) {
    msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, body);
    ++found;
  };
  if (x.empty()) return 0;
  if (x == Pick<Ch>(TX("GR8")) || x == Pick<Ch>(TX("GR9"))) report(Pick<Ch>(kIndexGR89[lang]));
  if (x[0] >= Ch('0') && x[0] <= Ch('9')) report(x + Pick<Ch>(kIndexDigit[lang]));
  if (std::any_of(x.begin(), x.end(), [](Ch c) { return c >= Ch('a') && c <= Ch('z'); })) {
    report(x + Pick<Ch>(kIndexSmall[lang]));
  }
  return found;
}

// Every step of the check, for any operand.
template <class E>
[[gnu::noinline]] int RegXSteps(int line, int n) {
  using A = AccT<E>;
  using Ch = typename E::Char;
  using Str = typename E::Str;
  TCorrectScode& cs = *CorrectScodeP;
  const int lang = msg::Col(*CorrectScodeP);
  if constexpr (E::wide) plat::SetUserLocale();
  const auto rec = A::RefOf(line);
  const auto x = A::ViewOf(rec, n);
  bool comma;
  if constexpr (A::kNH) {
    comma = CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd == 1;
  } else {
    comma = CommaAriFlag([] { return std::string("RegXNA(), RegXNACS"); });
  }
  // The operand was read just above: its presence is asked of that view.
  if (comma && !MarkPresent(x)) {
    msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Quote<E>(Str(A::ViewOf(rec, n - 1))) + Pick<Ch>(kNoIndex[E::id][lang]));
    return 1;
  }
  if (!comma && MarkPresent(A::ViewOf(rec, n + 1))) {
    // In English this head has no ": " after the line number.
    Str head = LineHead<Ch>(MsgKind::Error, line);
    if (CorrectScodeP->IsEnglish()) head.resize(head.size() - 2);
    msg::Report(cs, MsgKind::Error, E::Con(), head + Quote<E>(Str(x)) + Pick<Ch>(kNoCommaBefore[E::id][lang]));
    return 1;
  }
  if (x.empty()) {
    A::WordKazu(rec) = 2;
    return 0;
  }
  const Ch after = At(x, 3);
  if (BeginsGR(x, '0', '7') && (after == Ch() || IsBlankOrTab(after) || after == Ch(','))) {
    const int reg = static_cast<int>(x[2] - Ch('0'));
    if (reg == 0) {
      msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Pick<Ch>(kGR0[lang]));
      A::Set(rec, n, x.substr(0, 3));
      return 1;
    }
    if (after == Ch(',')) {
      msg::ReportAt<E>(*CorrectScodeP, MsgKind::Warning, line, Pick<Ch>(kCommaAfter[lang]));
    }
    A::Set(rec, n, x.substr(0, 3));
    A::Set(rec, n + 1, {});
    A::FirstWord(rec) |= reg;
    A::WordKazu(rec) = 2;
    return 0;
  }
  const Str text(x);
  msg::ReportAt<E>(cs, MsgKind::Error, line, Quote<E>(text) + Pick<Ch>(kBadIndex[E::id][lang]));
  CallZenSpaceOf<E>(text, line);
  if constexpr (E::id == kEngWP) {
    if (text[0] == Ch(',')) {
      msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Quote<E>(text) + Pick<Ch>(kDoubleComma[lang]));
    }
  }
  // Every engine diagnoses its own operand text.
  AnalystIndexCore<E>(line, n);
  return 1;
}

template <class E>
int RegXCore(int line, int n) {
  using A = AccT<E>;
  using Ch = typename E::Char;
  if constexpr (!A::kNH) {
    // The two most common ends of a line are given at once what the steps would leave
    // for them (the presence flag, the words).
    const auto rec = A::RefOf(line);
    const auto x = A::ViewOf(rec, n);
    const unsigned char comma = CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd;
    // No comma after the address, and nothing after it.
    if (comma == 0 && x.empty() && A::ViewOf(rec, n + 1).empty()) {
      CorrectScodeP->OprndFlags.OprndAriFlag = 0;
      A::WordKazu(rec) = 2;
      AssertStepsAgree<A>(rec, 0, [&] { return RegXSteps<E>(line, n); });
      return 0;
    }
    // The comma, then GR1 to GR7 alone.
    if (comma == 1 && x.size() == 3 && BeginsGR(x, '1', '7')) {
      CorrectScodeP->OprndFlags.OprndAriFlag = 1;
      A::Set(rec, n + 1, {});
      A::FirstWord(rec) |= static_cast<int>(x[2] - Ch('0'));
      A::WordKazu(rec) = 2;
      AssertStepsAgree<A>(rec, 0, [&] { return RegXSteps<E>(line, n); });
      return 0;
    }
  }
  return RegXSteps<E>(line, n);
}

}  // namespace

int RegXNWCS(int line, int n) { return RegXCore<EngineNWW>(line, n); }
int RegXNWPCS(int line, int n) { return RegXCore<EngineWP>(line, n); }
int RegXNA(int line, int n) { return RegXCore<EngineNA>(line, n); }
int RegXAPCS(int line, int n) { return RegXCore<EngineAP>(line, n); }
int RegX(int line, int n) { return RegXCore<EngineNH>(line, n); }

int AnalystIndexRegNWCS(int line, int n) { return AnalystIndexCore<EngineNWW>(line, n); }
int AnalystIndexRegNWPCS(int line, int n) { return AnalystIndexCore<EngineWP>(line, n); }
int AnalystIndexRegNACS(int line, int n) { return AnalystIndexCore<EngineNA>(line, n); }
int AnalystIndexReg(int line, int n) { return AnalystIndexCore<EngineNH>(line, n); }
