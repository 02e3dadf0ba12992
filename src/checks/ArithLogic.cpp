// ADDA, ADDL, SUBA, SUBL, AND, OR and XOR: r,adr[,x] (two words) or r1,r2 (one word).
// The checker tells the forms apart and reports a missing operand 2; the operand cores
// judge everything else.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

// The operand-2 messages, [engine][language]; engines NWW, NaW, WP, AP, NA, NH.
#define ADDA_JA "%E算術加算 " "ADDA" " 元を示すレジスター名又はアドレス名" "（ラベル）が必要。"
#define ADDA_EN "%EADDA Add Arithmetic: " "Either a general register or a label is " "expected as the 2nd operand. "
#define ADDA_EN_NA                                                                         \
  "%EADDA Add Arithmetic: " "The 2nd operand is expected. " "It is either a general register(GRx) " \
  " or an adress constant(label)."
const char* const kAddaMissing[kEngineCount][2] = {
    {ADDA_JA, ADDA_EN}, {ADDA_JA, ADDA_EN}, {ADDA_JA, ADDA_EN},
    {ADDA_JA, ADDA_EN_NA}, {ADDA_JA, ADDA_EN_NA}, {ADDA_JA, ADDA_EN},
};
#undef ADDA_JA
#undef ADDA_EN
#undef ADDA_EN_NA

#define ADDL_JA "%E論理加算 " "ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。"
#define ADDL_EN                                                                             \
  "%EADDL Add Logical: " "Either a general register or a label " "(an address constant) is " \
  "expected as the 2nd operand. "
const char* const kAddlMissing[kEngineCount][2] = {
    {ADDL_JA, ADDL_EN}, {ADDL_JA, ADDL_EN}, {ADDL_JA, ADDL_EN},
    {ADDL_JA, ADDL_EN}, {ADDL_JA, ADDL_EN}, {ADDL_JA, ADDL_EN},
};
#undef ADDL_JA
#undef ADDL_EN

#define SUBA_EN                                                                              \
  "%ESUBA: " "Either a general register " "or an address constant is expected " \
  "as the 2nd operand of the " "SUBA. "
#define SUBA_JA_NW "%E算術減算命令 " " SUBA の２番目のオペランドを示すレジスター名" "又はアドレス名（ラベル）が必要。"
#define SUBA_JA_NA "%E算術減算命令 " " SUBA 元を示すレジスター名" "又はアドレス名（ラベル）が必要。"
#define SUBA_JA_NH "%E算術減算 " "SUBA" " 元を示すレジスター名又はアドレス名（ラベル）が必要。"
const char* const kSubaMissing[kEngineCount][2] = {
    {SUBA_JA_NW, SUBA_EN}, {SUBA_JA_NW, SUBA_EN}, {SUBA_JA_NW, SUBA_EN},
    {SUBA_JA_NA, SUBA_EN}, {SUBA_JA_NA, SUBA_EN}, {SUBA_JA_NH, SUBA_EN},
};
#undef SUBA_EN
#undef SUBA_JA_NW
#undef SUBA_JA_NA
#undef SUBA_JA_NH

#define SUBL_EN                                                                              \
  "%ESUBL" ": " "Either a general register " "or an address constant is expected " \
  "as the 2nd operand of the " "SUBL. "
#define SUBL_JA_NW "%E論理減算 " "SUBL の２番目のレジスター名" "又はアドレス名（ラベル）" "が必要。"
#define SUBL_JA_NA "%E論理減算 " "SUBL 元を示すレジスター名又はアドレス名（ラベル）" "が必要。"
const char* const kSublMissing[kEngineCount][2] = {
    {SUBL_JA_NW, SUBL_EN}, {SUBL_JA_NW, SUBL_EN}, {SUBL_JA_NW, SUBL_EN},
    {SUBL_JA_NA, SUBL_EN}, {SUBL_JA_NA, SUBL_EN}, {SUBL_JA_NA, SUBL_EN},
};
#undef SUBL_EN
#undef SUBL_JA_NW
#undef SUBL_JA_NA

#define AND_EN                                                                             \
  "%EEither GRn or an address constant " "(or a label) is expected " "as the 2nd operand of " \
  "AND. "
#define AND_EN_NH                                                                          \
  "%EEither GRn or an address constant(or a label) is expected " "as the 2nd operand of " "AND" ". "
#define AND_JA "%E論理積 " "AND の第２オペランドを示す" "レジスター名又はアドレス名（ラベル）が必要。"
#define AND_JA_NH "%E論理積 " "AND" " 元を示す" "レジスター名又はアドレス名（ラベル）が必要。"
const char* const kAndMissing[kEngineCount][2] = {
    {AND_JA, AND_EN}, {AND_JA, AND_EN}, {AND_JA, AND_EN},
    {AND_JA, AND_EN}, {AND_JA, AND_EN}, {AND_JA_NH, AND_EN_NH},
};
#undef AND_EN
#undef AND_EN_NH
#undef AND_JA
#undef AND_JA_NH

#define OR_EN                                                                              \
  "%EEither a general register " "or an address constan is expected " "as the 2nd operand of " \
  "OR. "
#define OR_JA "%E論理和命令 " " OR の右に" "レジスター名又はアドレス名（ラベル）が必要。"
#define OR_JA_NH "%E論理和 " "OR" " 元を示す" "レジスター名又はアドレス名（ラベル）が必要。"
const char* const kOrMissing[kEngineCount][2] = {
    {OR_JA, OR_EN}, {OR_JA, OR_EN}, {OR_JA, OR_EN}, {OR_JA, OR_EN}, {OR_JA, OR_EN}, {OR_JA_NH, OR_EN},
};
#undef OR_EN
#undef OR_JA
#undef OR_JA_NH

#define XOR_EN "%EEither a general register " "or a label is expected " "as the 2nd operand. "
#define XOR_JA "%E排他的論理和 " "XOR 元を示すレジスター名" "又はアドレス名（ラベル）が必要。"
#define XOR_JA_NA "%E排他的論理和 " "XOR 第二オペランド示すレジスター名" "又はアドレス名（ラベル）が必要。"
const char* const kXorMissing[kEngineCount][2] = {
    {XOR_JA, XOR_EN}, {XOR_JA, XOR_EN}, {XOR_JA, XOR_EN},
    {XOR_JA_NA, XOR_EN}, {XOR_JA_NA, XOR_EN}, {XOR_JA, XOR_EN},
};
#undef XOR_EN
#undef XOR_JA
#undef XOR_JA_NA

// ADDA and OR go on after a missing operand 2 (the address check then reports it
// again); the others answer 1 there.
const RegAdrInstr kADDA{TX("ADDA"), TX("算術加算"), TX("ADD Arithmetic"), opcode::kADDA, opcode::kADDArr, true, kAddaMissing};
const RegAdrInstr kADDL{TX("ADDL"), TX("論理加算命令"), TX("ADD Logical"), opcode::kADDL, opcode::kADDLrr, false, kAddlMissing};
const RegAdrInstr kSUBA{TX("SUBA"), TX("算術減算命令語"), TX("SUBtract Arithmetic"), opcode::kSUBA, opcode::kSUBArr, false,
                        kSubaMissing};
const RegAdrInstr kSUBL{TX("SUBL"), TX("論理減算命令"), TX("SUBtract Logical"), opcode::kSUBL, opcode::kSUBLrr, false,
                        kSublMissing};
const RegAdrInstr kAND{TX("AND"), TX("論理積命令"), TX("AND"), opcode::kAND, opcode::kANDrr, false, kAndMissing};
const RegAdrInstr kOR{TX("OR"), TX("論理和命令"), TX("OR"), opcode::kOR, opcode::kORrr, true, kOrMissing};
const RegAdrInstr kXOR{TX("XOR"), TX("排他的論理和命令"), TX("eXclusive OR"), opcode::kXOR, opcode::kXORrr, false, kXorMissing};

// AND of NaW, NWW and WP reports a missing operand 2 on the narrow stream.
constexpr RegAdrQuirks kAndWide{true, nullptr};
// XOR of NA and AP names a word count the address check should never leave.
constexpr RegAdrQuirks kXorNarrow{false, "Prg. Error of else: "};

}  // namespace

int adda2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kADDA); }
int addl2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kADDL); }
int suba2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kSUBA); }
int subl2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kSUBL); }
int and2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kAND, kAndWide); }
int or2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kOR); }
int xor2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kXOR); }

int adda2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kADDA); }
int addl2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kADDL); }
int suba2NWP(int line) { return RegAdrCheckT<EngineWP>(line, kSUBA); }
int subl2NWP(int line) { return RegAdrCheckT<EngineWP>(line, kSUBL); }
int and2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kAND, kAndWide); }
int or2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kOR); }
int xor2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kXOR); }

int adda2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kADDA); }
int addl2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kADDL); }
int suba2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kSUBA); }
int subl2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kSUBL); }
int and2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kAND); }
int or2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kOR); }
int xor2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kXOR, kXorNarrow); }

int adda2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kADDA); }
int addl2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kADDL); }
int suba2AP(int line) { return RegAdrCheckT<EngineAP>(line, kSUBA); }
int subl2AP(int line) { return RegAdrCheckT<EngineAP>(line, kSUBL); }
int and2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kAND); }
int or2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kOR); }
int xor2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kXOR, kXorNarrow); }

int adda2(int line) { return RegAdrCheckT<EngineNH>(line, kADDA); }
int addl2(int line) { return RegAdrCheckT<EngineNH>(line, kADDL); }
int subaCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kSUBA); }
int sublCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kSUBL); }
int and2(int line) { return RegAdrCheckT<EngineNH>(line, kAND); }
int or2(int line) { return RegAdrCheckT<EngineNH>(line, kOR); }
int xorCkNH(int line) { return RegAdrCheckT<EngineNH>(line, kXOR); }
