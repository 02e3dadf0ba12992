// ADDA, ADDL, SUBA, SUBL, AND, OR and XOR: r,adr[,x] (two words) or r1,r2 (one word).
// The checker tells the forms apart and reports a missing operand 2; the operand cores
// judge everything else.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

// The operand-2 messages, [engine][language]; engines NWW, NaW, WP, AP, NA, NH.
#define ADDA_JA "%1算術加算 " "ADDA" " 元を示すレジスター名又はアドレス名" "（ラベル）が必要。"
// Every text begins with %1 before the message proper; each table is indexed by engine row, then
// language column, Japanese first.
#define ADDA_EN "%1ADDA Add Arithmetic: " "Either a general register or a label is " "expected as the 2nd operand. "
// Only the AP and NA rows take this longer English text; NWW, NaW, WP and NH take ADDA_EN.
#define ADDA_EN_NA                                                                         \
  "%1ADDA Add Arithmetic: " "The 2nd operand is expected. " "It is either a general register(GRx) " \
  " or an adress constant(label)."
// Six rows, one per engine, even where the texts repeat, so every engine index finds an entry.
const Tx kAddaMissing[kEngineCount][2] = {
    {TX(ADDA_JA), TX(ADDA_EN)}, {TX(ADDA_JA), TX(ADDA_EN)}, {TX(ADDA_JA), TX(ADDA_EN)},
    {TX(ADDA_JA), TX(ADDA_EN_NA)}, {TX(ADDA_JA), TX(ADDA_EN_NA)}, {TX(ADDA_JA), TX(ADDA_EN)},
};
#undef ADDA_JA
#undef ADDA_EN
#undef ADDA_EN_NA

#define ADDL_JA "%1論理加算 " "ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。"
#define ADDL_EN                                                                             \
  "%1ADDL Add Logical: " "Either a general register or a label " "(an address constant) is " \
  "expected as the 2nd operand. "
// All six rows hold the same pair; the table keeps the [engine][language] shape that every
// RegAdrInstr takes.
const Tx kAddlMissing[kEngineCount][2] = {
    {TX(ADDL_JA), TX(ADDL_EN)}, {TX(ADDL_JA), TX(ADDL_EN)}, {TX(ADDL_JA), TX(ADDL_EN)},
    {TX(ADDL_JA), TX(ADDL_EN)}, {TX(ADDL_JA), TX(ADDL_EN)}, {TX(ADDL_JA), TX(ADDL_EN)},
};
#undef ADDL_JA
#undef ADDL_EN

#define SUBA_EN                                                                              \
  "%1SUBA: " "Either a general register " "or an address constant is expected " \
  "as the 2nd operand of the " "SUBA. "
// The wide engines NWW, NaW and WP use this Japanese text; AP and NA take SUBA_JA_NA, and NH takes
// SUBA_JA_NH.
#define SUBA_JA_NW "%1算術減算命令 " " SUBA の２番目のオペランドを示すレジスター名" "又はアドレス名（ラベル）が必要。"
#define SUBA_JA_NA "%1算術減算命令 " " SUBA 元を示すレジスター名" "又はアドレス名（ラベル）が必要。"
#define SUBA_JA_NH "%1算術減算 " "SUBA" " 元を示すレジスター名又はアドレス名（ラベル）が必要。"
// The English column is SUBA_EN on every row; only the Japanese column varies, in three ways.
const Tx kSubaMissing[kEngineCount][2] = {
    {TX(SUBA_JA_NW), TX(SUBA_EN)}, {TX(SUBA_JA_NW), TX(SUBA_EN)}, {TX(SUBA_JA_NW), TX(SUBA_EN)},
    {TX(SUBA_JA_NA), TX(SUBA_EN)}, {TX(SUBA_JA_NA), TX(SUBA_EN)}, {TX(SUBA_JA_NH), TX(SUBA_EN)},
};
#undef SUBA_EN
#undef SUBA_JA_NW
#undef SUBA_JA_NA
#undef SUBA_JA_NH

// SUBL_EN is shared by all six engines.
#define SUBL_EN                                                                              \
  "%1SUBL" ": " "Either a general register " "or an address constant is expected " \
  "as the 2nd operand of the " "SUBL. "
// Japanese for the three wide rows; AP, NA and NH share SUBL_JA_NA.
#define SUBL_JA_NW "%1論理減算 " "SUBL の２番目のレジスター名" "又はアドレス名（ラベル）" "が必要。"
#define SUBL_JA_NA "%1論理減算 " "SUBL 元を示すレジスター名又はアドレス名（ラベル）" "が必要。"
const Tx kSublMissing[kEngineCount][2] = {
    {TX(SUBL_JA_NW), TX(SUBL_EN)}, {TX(SUBL_JA_NW), TX(SUBL_EN)}, {TX(SUBL_JA_NW), TX(SUBL_EN)},
    {TX(SUBL_JA_NA), TX(SUBL_EN)}, {TX(SUBL_JA_NA), TX(SUBL_EN)}, {TX(SUBL_JA_NA), TX(SUBL_EN)},
};
#undef SUBL_EN
#undef SUBL_JA_NW
#undef SUBL_JA_NA

#define AND_EN                                                                             \
  "%1Either GRn or an address constant " "(or a label) is expected " "as the 2nd operand of " \
  "AND. "
// NH alone takes this English text and AND_JA_NH; the other five engines share AND_EN and AND_JA.
#define AND_EN_NH                                                                          \
  "%1Either GRn or an address constant(or a label) is expected " "as the 2nd operand of " "AND" ". "
#define AND_JA "%1論理積 " "AND の第２オペランドを示す" "レジスター名又はアドレス名（ラベル）が必要。"
#define AND_JA_NH "%1論理積 " "AND" " 元を示す" "レジスター名又はアドレス名（ラベル）が必要。"
const Tx kAndMissing[kEngineCount][2] = {
    {TX(AND_JA), TX(AND_EN)}, {TX(AND_JA), TX(AND_EN)}, {TX(AND_JA), TX(AND_EN)},
    {TX(AND_JA), TX(AND_EN)}, {TX(AND_JA), TX(AND_EN)}, {TX(AND_JA_NH), TX(AND_EN_NH)},
};
#undef AND_EN
#undef AND_EN_NH
#undef AND_JA
#undef AND_JA_NH

// OR_EN serves all six engines, NH included.
#define OR_EN                                                                              \
  "%1Either a general register " "or an address constan is expected " "as the 2nd operand of " \
  "OR. "
// In the OR table only NH's Japanese text differs; its English matches the other engines'.
#define OR_JA "%1論理和命令 " " OR の右に" "レジスター名又はアドレス名（ラベル）が必要。"
#define OR_JA_NH "%1論理和 " "OR" " 元を示す" "レジスター名又はアドレス名（ラベル）が必要。"
const Tx kOrMissing[kEngineCount][2] = {
    {TX(OR_JA), TX(OR_EN)}, {TX(OR_JA), TX(OR_EN)}, {TX(OR_JA), TX(OR_EN)},
    {TX(OR_JA), TX(OR_EN)}, {TX(OR_JA), TX(OR_EN)}, {TX(OR_JA_NH), TX(OR_EN)},
};
#undef OR_EN
#undef OR_JA
#undef OR_JA_NH

// XOR_EN is shared by every engine.
#define XOR_EN "%1Either a general register " "or a label is expected " "as the 2nd operand. "
#define XOR_JA "%1排他的論理和 " "XOR 元を示すレジスター名" "又はアドレス名（ラベル）が必要。"
// AP and NA take this Japanese text; all the others take XOR_JA.
#define XOR_JA_NA "%1排他的論理和 " "XOR 第二オペランド示すレジスター名" "又はアドレス名（ラベル）が必要。"
const Tx kXorMissing[kEngineCount][2] = {
    {TX(XOR_JA), TX(XOR_EN)}, {TX(XOR_JA), TX(XOR_EN)}, {TX(XOR_JA), TX(XOR_EN)},
    {TX(XOR_JA_NA), TX(XOR_EN)}, {TX(XOR_JA_NA), TX(XOR_EN)}, {TX(XOR_JA), TX(XOR_EN)},
};
#undef XOR_EN
#undef XOR_JA
#undef XOR_JA_NA

// ADDA and OR go on after a missing operand 2 (the address check then reports it
// again); the others answer 1 there.
const RegAdrInstr kADDA{TX("ADDA"), TX("算術加算"), TX("ADD Arithmetic"), opcode::kADDA, opcode::kADDArr, true, kAddaMissing};
// Fields in order: mnemonic, Japanese and English instruction names, the opcodes of the r,adr[,x]
// and r1,r2 forms, whether to go on after a missing operand 2, and the missing-operand texts.
const RegAdrInstr kADDL{TX("ADDL"), TX("論理加算命令"), TX("ADD Logical"), opcode::kADDL, opcode::kADDLrr, false, kAddlMissing};
const RegAdrInstr kSUBA{TX("SUBA"), TX("算術減算命令語"), TX("SUBtract Arithmetic"), opcode::kSUBA, opcode::kSUBArr, false,
                        kSubaMissing};
// SUBL answers 1 right after its own missing-operand report.
const RegAdrInstr kSUBL{TX("SUBL"), TX("論理減算命令"), TX("SUBtract Logical"), opcode::kSUBL, opcode::kSUBLrr, false,
                        kSublMissing};
const RegAdrInstr kAND{TX("AND"), TX("論理積命令"), TX("AND"), opcode::kAND, opcode::kANDrr, false, kAndMissing};
const RegAdrInstr kOR{TX("OR"), TX("論理和命令"), TX("OR"), opcode::kOR, opcode::kORrr, true, kOrMissing};
// XOR answers 1 at a missing operand 2; on the NA and AP engines it also gets kXorNarrow below.
const RegAdrInstr kXOR{TX("XOR"), TX("排他的論理和命令"), TX("eXclusive OR"), opcode::kXOR, opcode::kXORrr, false, kXorMissing};

// AND of NaW, NWW and WP reports a missing operand 2 on the narrow stream.
constexpr RegAdrQuirks kAndWide{true, {}};
// XOR of NA and AP names a word count the address check should never leave.
constexpr RegAdrQuirks kXorNarrow{false, TX("Prg. Error of else: ")};

}  // namespace

// NWW entry points: each runs the shared register/address check for one instruction with that
// engine's texts and stream; only AND adds a quirk.
int adda2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kADDA); }
int addl2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kADDL); }
int suba2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kSUBA); }
int subl2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kSUBL); }
// kAndWide sends AND's missing-operand-2 report to the narrow stream; NWW and WP get it in this
// file.
int and2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kAND, kAndWide); }
int or2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kOR); }
int xor2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kXOR); }

// WP: the same seven calls as NWW, with AND again given kAndWide.
int adda2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kADDA); }
int addl2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kADDL); }
int suba2NWP(int line) { return RegAdrCheckT<EngineWP>(line, kSUBA); }
int subl2NWP(int line) { return RegAdrCheckT<EngineWP>(line, kSUBL); }
int and2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kAND, kAndWide); }
int or2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kOR); }
int xor2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kXOR); }

// NA: AND takes the default quirks, since kAndWide is passed only for the wide engines, while XOR
// takes kXorNarrow.
int adda2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kADDA); }
int addl2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kADDL); }
int suba2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kSUBA); }
int subl2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kSUBL); }
int and2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kAND); }
int or2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kOR); }
// kXorNarrow adds its text to the report of a word count the address check should not leave; NA
// and AP share it.
int xor2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kXOR, kXorNarrow); }

// AP mirrors NA: default quirks for every instruction except XOR.
int adda2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kADDA); }
int addl2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kADDL); }
int suba2AP(int line) { return RegAdrCheckT<EngineAP>(line, kSUBA); }
int subl2AP(int line) { return RegAdrCheckT<EngineAP>(line, kSUBL); }
int and2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kAND); }
int or2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kOR); }
int xor2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kXOR, kXorNarrow); }

// NH: no quirks for any of the seven, so its AND and XOR run as the other instructions do.
int adda2(int line) { return RegAdrCheckT<EngineNH>(line, kADDA); }
int addl2(int line) { return RegAdrCheckT<EngineNH>(line, kADDL); }
int subaCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kSUBA); }
int sublCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kSUBL); }
int and2(int line) { return RegAdrCheckT<EngineNH>(line, kAND); }
int or2(int line) { return RegAdrCheckT<EngineNH>(line, kOR); }
int xorCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kXOR); }
