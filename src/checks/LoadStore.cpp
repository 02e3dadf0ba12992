// LD, ST and LAD. LD takes r,adr[,x] or r1,r2; ST and LAD take only r,adr[,x] and
// refuse a register as operand 2 (the refusal is shared with the shifts). LAD warns
// that GR8 and GR9 are labels, not registers.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

// Operand 2 missing, [engine][language]; engines NWW, NaW, WP, AP, NA, NH. WP reports
// it before anything else (and only there).
#define L1_EN TX("%1The 2nd operand of LD should be " "either an address constant(label) " "or GR0-GR7. ")
const Tx kLdMissing[kEngineCount][2] = {
    {TX("%1ロード LD 元を示すレジスター名" "又はアドレス定数（ラベル）が必要。"), L1_EN},
    {TX("%1ロード LD 元を示すレジスター名" "又はアドレス定数（ラベル）が必要。"), L1_EN},
    {TX("%1LD命令の第2オペランドを示すレジスター名" "又はアドレス定数（ラベル）が必要。"), L1_EN},
    {TX("%1LD の第2オペランドを示すレジスター名" "又はアドレス定数（ラベル）が必要。"), L1_EN},
    {TX("%1LD の第2オペランドを示すレジスター名" "又はアドレス定数（ラベル）が必要。"), L1_EN},
    {TX("%1ロード LD 元を示すレジスター名又はアドレス名（ラベル）が必要。"),
     TX("%1Either a label or GRn is expected " "as the second operand of the LD instruction. ")},
};
#undef L1_EN
// WP: LD without any operand. [language]
const Tx kLdNoOprndWP[2] = {
    TX("%1LD命令の第1オペランドを示すレジスター名" "(GR0-GR7)が必要。"),
    TX("%1The 1st operand(GR0-GR7) of LD is expected. "),
};
// [language], the same in every engine.
const Tx kStMissing[2] = {
    TX("%1ストア ST 先を示す記述が必要。"),
    TX("%1The 2nd operand is expected for the ST instruction. "),
};
const Tx kLadMissing[2] = {
    TX("%1LAD するアドレスを示す記述が必要。"),
    TX("%1The 2nd operand of LAD is expected. "),
};

// LAD with GR8 or GR9 as operand 2: a warning, the text is a label. [language]
const Tx kGR89Warning[2] = {
    TX("%1%3  "
       "レジスタは GR0-GR7 の８個である。 "
       "CASL2 には GR8-GR9 のレジスタは無い。 "
       "GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 "
       "GR8-GR9 の記述はラベルとみなされる。  "
       "混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） "),
    TX("%1%3 : "
       "The comet2 has eight general registers of GR0-GR7. "
       "Neither GR8 nor GR9 is a general register of comet2. "
       "GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. "
       "A description of GR8 or GR9 is regarded as a label. "
       "Using GR8-GR9 as a label would decrease readability "
       "of the source codes.  It would be better for you "
       "not to use GR8 or GR9 as a label. (Recommended) "),
};

// The refusal of the r1,r2 form, two lines. [language]
const Tx kRefusal[2] = {
    TX("%1%2 命令は %2 r1, r2 形式をとらない。\n"
       "%2 r1,adr または %2 r1, adr, r2(COMET2の仕様 1.2命令(1)）"),
    TX("%1%2 cannot be written in a format of %2 r1, r2. \n"
       "The 2nd operand of %2 must be an address constant(or a label). (Spec.of COMET2 1.2 (1))"),
};

template <class E>
int DspSyntaxErrorMsgT(int line, const typename E::Str& m) {
  msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(),
              Text<typename E::Char>(kRefusal[msg::Col(*CorrectScodeP)], line, MsgKind::Error, m));
  return 0;
}

template <class E>
int AnalystGR89T(int line) {
  if (!LineView<E>::Valid(line)) return 0;
  const auto op2 = LineView<E>(line).Op(2);
  if (op2.size() == 3 && StartsWithReg(op2, '8', '9')) {
    msg::Report(*CorrectScodeP, MsgKind::Warning, E::Con(),
                Text<typename E::Char>(kGR89Warning[msg::Col(*CorrectScodeP)], line, MsgKind::Warning, {}, op2));
  }
  return 0;
}

// The register of operand 1 (the first-operand check passed) into bits 7 to 4, and
// operand 1 cut after it. -1 when operand 1 holds no register after all.
template <class E>
int TakeR1(LineView<E>& v) {
  const auto op1 = v.Op(1);
  if (!StartsWithReg(op1)) return -1;
  int r = At(op1, 2) - '0';
  v.FirstWord() |= r << 4;
  CutAfterReg(v);
  return r;
}

template <class E>
void ReportMissing(int line, const Tx& text) {
  msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), Text<typename E::Char>(text, line, MsgKind::Error));
}

// The names the first-operand check is handed: mnemonic, Japanese, English.
constexpr Name kLdNames[3] = {TX("LD"), TX(""), TX("LoaD")};
constexpr Name kStNames[3] = {TX("ST"), TX("ストア格納命令"), TX("STore")};
constexpr Name kLadNames[3] = {TX("LAD"), TX("ロードアドレス命令"), TX("Load ADdress")};

template <class E>
int LdT(int line) {
  if (!LineView<E>::Valid(line)) return 0;
  TCorrectScode& cs = *CorrectScodeP;
  LineView<E> v(line);
  if constexpr (E::id == kEngWP) {
    // WP asks for both operands before anything else.
    if (v.Op(1).empty()) {
      ReportMissing<E>(line, kLdNoOprndWP[msg::Col(*CorrectScodeP)]);
      return -1;
    }
    if (v.Op(2).empty()) {
      ReportMissing<E>(line, kLdMissing[E::id][msg::Col(*CorrectScodeP)]);
      return -2;
    }
  }
  v.FirstWord() = 0;
  int c = Cores<E>::FirstOpCS(line, N<E>(kLdNames[0]), N<E>(kLdNames[1]), N<E>(kLdNames[2]));
  if (c > 0) return c;
  int r = TakeR1(v);
  if (r < 0) return c;
  const auto op2 = v.Op(2);
  if (op2.empty()) ReportMissing<E>(line, kLdMissing[E::id][msg::Col(*CorrectScodeP)]);
  // With the comma checks on, only a register name standing alone is the r1,r2 form;
  // GR2 with a comma (an index register follows) or GR12 is an address text.
  bool regReg = StartsWithReg(op2) && (!cs.CkCommaNeeded || op2.size() == 3);
  if constexpr (E::id == kEngWP) regReg = regReg && !v.Op(0).empty();  // the operand field's copy
  if (regReg) {
    int r2 = At(op2, 2) - '0';
    v.FirstWord() |= r2;
    if (Cores<E>::SecondReg(line) != 0) return 1;
    v.WordKazu() = 1;
    v.OprndKazu() = 2;
    v.FirstWord() |= opcode::kLDrr + 16 * r + r2;
    return 0;
  }
  Cores<E>::Adr(line, 2);
  if (v.WordKazu() == 2) v.FirstWord() |= opcode::kLD;
  return Cores<E>::Index(line, 3) != 0 ? 1 : 0;
}

template <class E>
int StT(int line) {
  if (!LineView<E>::Valid(line)) return 0;
  LineView<E> v(line);
  v.FirstWord() = 0;
  int c = Cores<E>::FirstOp(line, N<E>(kStNames[0]), N<E>(kStNames[1]), N<E>(kStNames[2]));
  if (c > 0) return c;
  int r = TakeR1(v);
  if (r < 0) return c;
  const auto op2 = v.Op(2);
  if (op2.empty()) {
    ReportMissing<E>(line, kStMissing[msg::Col(*CorrectScodeP)]);
  } else if (IsLoneReg(op2, '0', '9')) {
    Cores<E>::Refuse(line, "ST");
    return 1;
  }
  v.FirstWord() = opcode::kST + 16 * r;
  Cores<E>::Adr(line, 2);
  return Cores<E>::Index(line, 3) != 0 ? 1 : 0;
}

template <class E>
int LadT(int line) {
  if (!LineView<E>::Valid(line)) return 0;
  LineView<E> v(line);
  v.FirstWord() = 0;
  int c = Cores<E>::FirstOpCS(line, N<E>(kLadNames[0]), N<E>(kLadNames[1]), N<E>(kLadNames[2]));
  if (c > 0) return c;
  if (TakeR1(v) < 0) return c;
  const auto op2 = v.Op(2);
  if (op2.empty()) ReportMissing<E>(line, kLadMissing[msg::Col(*CorrectScodeP)]);
  AnalystGR89T<E>(line);
  if (IsLoneReg(op2, '0', '7')) {
    Cores<E>::Refuse(line, "LAD");
    return 1;
  }
  v.FirstWord() |= opcode::kLAD;
  Cores<E>::Adr(line, 2);
  return Cores<E>::Index(line, 3) != 0 ? 1 : 0;
}

}  // namespace

int ld2NWCS(int line) { return LdT<EngineNWW>(line); }
int st2NWCS(int line) { return StT<EngineNWW>(line); }
int lad2NWCS(int line) { return LadT<EngineNWW>(line); }
int ld2NWPCS(int line) { return LdT<EngineWP>(line); }
int st2NWP(int line) { return StT<EngineWP>(line); }
int lad2NWPCS(int line) { return LadT<EngineWP>(line); }
int ld2NACS(int line) { return LdT<EngineNA>(line); }
int st2NACS(int line) { return StT<EngineNA>(line); }
int lad2NACS(int line) { return LadT<EngineNA>(line); }
int ld2APCS(int line) { return LdT<EngineAP>(line); }
int st2AP(int line) { return StT<EngineAP>(line); }
int lad2APCS(int line) { return LadT<EngineAP>(line); }
int ld2(int line) { return LdT<EngineNH>(line); }
int st2N(int line) { return StT<EngineNH>(line); }
int lad2N(int line) { return LadT<EngineNH>(line); }

int AnalystGR89NWCS(int line) { return AnalystGR89T<EngineNWW>(line); }
int AnalystGR89NWPCS(int line) { return AnalystGR89T<EngineWP>(line); }
int AnalystGR89NACS(int line) { return AnalystGR89T<EngineNA>(line); }
int AnalystGR89APCS(int line) { return AnalystGR89T<EngineAP>(line); }
int AnalystGR89(int line) { return AnalystGR89T<EngineNH>(line); }

// The wide refusal serves NaW, NWW and WP; the narrow one AP, NA and NH.
int DspSyntaxErrorMsgWP(int line, std::wstring m) { return DspSyntaxErrorMsgT<EngineNWW>(line, m); }
int DspSyntaxErrorMsgAP(int line, std::string m) { return DspSyntaxErrorMsgT<EngineAP>(line, m); }
