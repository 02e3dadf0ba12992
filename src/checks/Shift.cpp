// SLA, SRA, SLL and SRL: r,adr[,x], the address giving the number of bit positions.
// There is no r1,r2 form: a register as operand 2 is refused.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

// Indexes the first dimension of kShift, kMissing and kRule, in this order, so the enumerators and
// the table rows must stay aligned.
enum Shift { kSLA, kSRA, kSLL, kSRL, kShiftCount };

// Operand 2 missing, [instruction][engine][language]; engines NWW, NaW, WP, AP, NA, NH.
// %1 the head, %2 the instruction (in NH the line's opcode row), %4 the line number.
#define K1_JA TX("%1算術左シフト SLA する" "ビット数を示すアドレス定数の記述が必要。")
// K1 to K3 begin with the head %1, while K4_EN spells out its own head and places the line number
// %4 in the text.
#define K1_EN                                                                                      \
  TX("%1SLA : " "An address constant is expected " "as the 2nd operand. " "It specifies the number of " \
  "shift-left arithmetic conversion. ")
#define K2_JA TX("%1算術右シフト SRA するビット数を" "示すアドレスの記述が必要。")
#define K2_EN                                                                                  \
  TX("%1SRA: " "An address constant is expected as the 2nd operand " "of the SRA.  It specifies the number of " \
  "shift-right arithmetic conversion. ")
#define K3_JA TX("%1論理左シフト " "SLL" " するビット数を示すアドレスの記述が必要。")
#define K3_EN                                                                                      \
  TX("%1An address constant is expected as the 2nd operand " "of the " "SLL" ", which specifies the number of " \
  "shift-left logical conversion. ")
#define K4_JA TX("%1論理右シフト " "SRL するビット数を示すアドレスの記述が必要。")
// A blank, not ": ", after the line number.
#define K4_EN                                                                                      \
  TX("Error : " "line " "%4" " " "SRL : " "An address constant is expected as the 2nd operand " \
  "of the SRL, which specifies the number of " "shift-right logical conversion. ")
// kind is joined to the text by literal concatenation, so it must be a string literal; %2 puts the
// line's opcode into the text twice.
#define NH_EN(kind)                                                                                \
  TX("Error : " "line " "%4" " " "%2" ": " "An address constant is expected as the 2nd operand " "of the " "%2" \
  ", which specifies the number of " kind)
// The first five engine columns of each instruction repeat one Japanese/English pair; only the NH
// column differs, taking its name from %2 where its text has it.
const Tx kMissing[kShiftCount][kEngineCount][2] = {
    {{K1_JA, K1_EN}, {K1_JA, K1_EN}, {K1_JA, K1_EN}, {K1_JA, K1_EN}, {K1_JA, K1_EN},
     {TX("%1算術左シフト SLA するビット数を示すアドレスの記述が必要。"), NH_EN("shift-left arithmetic conversion. ")}},
    {{K2_JA, K2_EN}, {K2_JA, K2_EN}, {K2_JA, K2_EN}, {K2_JA, K2_EN}, {K2_JA, K2_EN},
     {TX("%1算術右シフト SRA するビット数を示すアドレスの記述が必要。"), NH_EN("shift-right arithmetic conversion. ")}},
    {{K3_JA, K3_EN}, {K3_JA, K3_EN}, {K3_JA, K3_EN}, {K3_JA, K3_EN}, {K3_JA, K3_EN},
     {TX("%1論理左シフト " "%2" " するビット数を示すアドレスの記述が必要。"),
      TX("%1An address constant is expected as the 2nd operand " "of the " "%2" ", which specifies the number of "
         "shift-left logical conversion. ")}},
    {{K4_JA, K4_EN}, {K4_JA, K4_EN}, {K4_JA, K4_EN}, {K4_JA, K4_EN}, {K4_JA, K4_EN},
     {TX("%1論理右シフト " "%2" " するビット数を示すアドレスの記述が必要。"), NH_EN("shift-right logical conversion. ")}},
};
#undef K1_JA
#undef K1_EN
#undef K2_JA
#undef K2_EN
#undef K3_JA
#undef K3_EN
#undef K4_JA
#undef K4_EN
#undef NH_EN

// SRA's own refusal: two lines and an empty one. [language]
const Tx kSraRefusal[2] = {
    TX("%1: SRA 命令は " "SRA r1,r2 形式をとらない。" "Format1: SRA r1,adr\n" "Format2: SRA r1,adr,r2\n"),
    TX("%1SRA does not take a format of " "SRA r1, r2. " "Format1: SRA r1,adr\n" "Format2: SRA r1,adr,r2\n"),
};
// The line SRL of AP and NH prints before the shared refusal. [engine][language]
const Tx kSrlRefusalHead[kEngineCount][2] = {
    {},
    {},
    {},
    {TX("%1 SRL 命令は " "SRL r1,r2 形式をとらない。"), TX("%1SRL instruction does not take a format " "of SRL r1, r2. ")},
    {},
    {TX("%1%2 命令は %2 r1,r2 形式をとらない。"), TX("%1%2 instruction does not take a format " "of SRL r1, r2. ")},
};

// kShared hands the refusal to Cores::Refuse, kOwnSra prints only kSraRefusal, and kHeadThenShared
// prints the kSrlRefusalHead line and then calls Cores::Refuse.
enum Refusal { kShared, kOwnSra, kHeadThenShared };
struct ShiftRule {
  char refusedHi;  // operand 2 "GR0" up to "GR" this digit is refused
  Refusal refusal;
};
// [instruction][engine]
const ShiftRule kRule[kShiftCount][kEngineCount] = {
    {{'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}},
    {{'7', kOwnSra}, {'7', kOwnSra}, {'7', kOwnSra}, {'9', kOwnSra}, {'9', kOwnSra}, {'9', kShared}},
    {{'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kShared}},
    {{'9', kShared}, {'9', kShared}, {'9', kShared}, {'9', kHeadThenShared}, {'9', kShared}, {'9', kHeadThenShared}},
};

// One row per Shift value; code is the opcode that becomes the first word once the operand-2
// checks are reached.
struct ShiftInstr {
  Name mnem;
  Name ja;  // the names handed to the first-operand check, which prints neither
  Name en;
  int code;
};
// Order must follow enum Shift, since ShiftT reads kShift[s].
const ShiftInstr kShift[kShiftCount] = {
    {TX("SLA"), TX("算術左シフト"), TX("Shift Left Arithmetic"), opcode::kSLA},
    {TX("SRA"), TX("算術右シフト"), TX("Shift Right Arithmetic"), opcode::kSRA},
    {TX("SLL"), TX("論理左シフト"), TX("Shift Left Logical"), opcode::kSLL},
    {TX("SRL"), TX("論理右シフト"), TX("Shift Right Logical"), opcode::kSRL},
};

// The NH texts name the instruction by the line's opcode row.
template <class E>
typename E::Str NamedOp(int line, const Name& mnem) {
  // NH texts name the instruction by the opcode written on the line rather than the fixed
  // mnemonic.
  if constexpr (E::id == kEngNH) {
    return LineView<EngineNH>(line).OpCode();
  } else {
    (void)line;
    // The line is not needed here; the mnemonic from kShift is returned as the engine's string
    // type.
    return typename E::Str(N<E>(mnem));
  }
}

// Checks one shift line for engine E: operand 1 must be a register, operand 2 must not be one of
// the refused registers, and then the address and index-register checks finish the line; returns
// the first-operand counter when that check stops the line, 1 on a refusal or an index error, and
// 0 otherwise.
template <class E>
int ShiftT(int line, Shift s) {
  using Str = typename E::Str;
  using Ch = typename Str::value_type;
  // A line index the engine cannot read gives 0 and prints nothing.
  if (!LineView<E>::Valid(line)) return 0;
  TCorrectScode& cs = *CorrectScodeP;
  const ShiftInstr& si = kShift[s];
  const ShiftRule& rule = kRule[s][E::id];
  LineView<E> v(line);
  // Cleared so that the register bits ORed in below start from zero.
  v.FirstWord() = 0;
  int c = Cores<E>::FirstOp(line, N<E>(si.mnem), N<E>(si.ja), N<E>(si.en));
  if (c > 0) return c;
  const auto op1 = v.Op(1);
  if (!StartsWithReg(op1)) return c;  // a counter at 0 vouches for the register
  // At(op1, 2) is the digit after "GR"; for "GR3" r is 3, and 3 << 4 puts 0x30 into the first
  // word.
  int r = At(op1, 2) - '0';
  v.FirstWord() |= r << 4;
  CutAfterReg(v);
  const auto op2 = v.Op(2);
  // The missing operand is reported without returning, so the register test and the address check
  // below still run on the empty operand.
  if (op2.empty()) {
    msg::Report(cs, MsgKind::Error, E::Con(),
                Text<Ch>(kMissing[s][E::id][msg::Col(cs)], line, MsgKind::Error, NamedOp<E>(line, si.mnem)));
  }
  // For SRA in NWW, NaW and WP, refusedHi is '7', so "GR8" is not refused there and goes on to the
  // address check; in the other engines it is refused.
  if (IsLoneReg(op2, '0', rule.refusedHi)) {
    if (rule.refusal == kOwnSra) {
      msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(kSraRefusal[msg::Col(cs)], line, MsgKind::Error));
    } else {
      // The line before the shared refusal belongs to the same error.
      if (rule.refusal == kHeadThenShared) {
        // Prints the extra opening line for SRL in AP and NH before the shared refusal text.
        Say<E>(Text<Ch>(kSrlRefusalHead[E::id][msg::Col(cs)], line, MsgKind::Error, NamedOp<E>(line, si.mnem)));
      }
      Cores<E>::Refuse(line, si.mnem.a());
    }
    // A refused register ends the line as one error, so the address and index checks are skipped.
    return 1;
  }
  // Sets the whole first word again: for SLL with GR3 it becomes opcode::kSLL + 48, the same
  // register bits as above on top of the opcode.
  v.FirstWord() = si.code + 16 * r;
  Cores<E>::Adr(line, 2);
  // Any nonzero result from the index-register check becomes 1; the address check's own result
  // does not change the return value.
  return Cores<E>::Index(line, 3) != 0 ? 1 : 0;
}

}  // namespace

// Each entry point fixes the engine and the instruction: NWW, WP, NA and AP use the 2NWCS, 2NWP,
// 2NACS and 2AP suffixes, and NH uses CkNH.
int sla2NWCS(int line) { return ShiftT<EngineNWW>(line, kSLA); }
int sra2NWCS(int line) { return ShiftT<EngineNWW>(line, kSRA); }
int sll2NWCS(int line) { return ShiftT<EngineNWW>(line, kSLL); }
int srl2NWCS(int line) { return ShiftT<EngineNWW>(line, kSRL); }
int sla2NWP(int line) { return ShiftT<EngineWP>(line, kSLA); }
int sra2NWP(int line) { return ShiftT<EngineWP>(line, kSRA); }
int sll2NWP(int line) { return ShiftT<EngineWP>(line, kSLL); }
int srl2NWP(int line) { return ShiftT<EngineWP>(line, kSRL); }
int sla2NACS(int line) { return ShiftT<EngineNA>(line, kSLA); }
int sra2NACS(int line) { return ShiftT<EngineNA>(line, kSRA); }
int sll2NACS(int line) { return ShiftT<EngineNA>(line, kSLL); }
int srl2NACS(int line) { return ShiftT<EngineNA>(line, kSRL); }
int sla2AP(int line) { return ShiftT<EngineAP>(line, kSLA); }
int sra2AP(int line) { return ShiftT<EngineAP>(line, kSRA); }
int sll2AP(int line) { return ShiftT<EngineAP>(line, kSLL); }
int srl2AP(int line) { return ShiftT<EngineAP>(line, kSRL); }
int slaCkNH(int line) { return ShiftT<EngineNH>(line, kSLA); }
int sraCkNH(int line) { return ShiftT<EngineNH>(line, kSRA); }
int sllCkNH(int line) { return ShiftT<EngineNH>(line, kSLL); }
int srlCkNH(int line) { return ShiftT<EngineNH>(line, kSRL); }
