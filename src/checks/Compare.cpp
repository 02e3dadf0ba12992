// CPA and CPL: r,adr[,x] (two words) or r1,r2 (one word), checked as the arithmetic
// instructions are; after their own report of a missing operand 2 they always go on.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

// The operand-2 messages, [engine][language]; engines NWW, NaW, WP, AP, NA, NH.
#define CPA_EN_W                                                                        \
  "%1Compare Arithmetic " "CPA needs the 2nd operand. " "It is either a general register " \
  "or an address constant(or a label) " ". "
// The three wide engines, NWW, NaW and WP, use this and CPA_EN_W; AP, NA and NH use the _A pair.
#define CPA_JA_W "%1算術比較 " "CPA の第2オペランドとしてレジスター名" "又はアドレス名（ラベル）が必要。"
#define CPA_EN_A                                                                  \
  "%1Compare Arithmetic " "CPA" " takes " "either a general register or an address constant(or a label) " \
  "as the 2nd operand. "
#define CPA_JA_A "%1算術比較 " "CPA" " 元を示すレジスター名又はアドレス名（ラベル）が必要。"
// Rows by engine, columns Japanese then English; CPA's texts split only between the wide engines
// and the others.
const Tx kCpaMissing[kEngineCount][2] = {
    {TX(CPA_JA_W), TX(CPA_EN_W)}, {TX(CPA_JA_W), TX(CPA_EN_W)}, {TX(CPA_JA_W), TX(CPA_EN_W)},
    {TX(CPA_JA_A), TX(CPA_EN_A)}, {TX(CPA_JA_A), TX(CPA_EN_A)}, {TX(CPA_JA_A), TX(CPA_EN_A)},
};
#undef CPA_EN_W
#undef CPA_JA_W
#undef CPA_EN_A
#undef CPA_JA_A

// The wide engines' English text has no blank after "CPL.".
#define CPL_EN_W                                                          \
  "%1An operand is expected " "at the right side of the CPL." \
  "The operand is either a GRn or an address constant or a label. "
// AP, NA and NH take this English text; the Japanese CPL_JA is shared by all six.
#define CPL_EN_A                                                                             \
  "%1An operand is expected " "at the right side of the CPL. " "The operand is either a GRn " \
  "or an address constant or a label. "
#define CPL_JA "%1論理比較 " "CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。"
// Rows 0 to 2 are the wide engines with CPL_EN_W; rows 3 to 5 are AP, NA and NH.
const Tx kCplMissing[kEngineCount][2] = {
    {TX(CPL_JA), TX(CPL_EN_W)}, {TX(CPL_JA), TX(CPL_EN_W)}, {TX(CPL_JA), TX(CPL_EN_W)},
    {TX(CPL_JA), TX(CPL_EN_A)}, {TX(CPL_JA), TX(CPL_EN_A)}, {TX(CPL_JA), TX(CPL_EN_A)},
};
#undef CPL_EN_W
#undef CPL_EN_A
#undef CPL_JA

// Fields follow the RegAdrInstr order: mnemonic, names in both languages, the two-form opcodes,
// the go-on flag, then the texts.
const RegAdrInstr kCPA{TX("CPA"), TX("算術比較命令"), TX("ComPare Arithmetic"), opcode::kCPA, opcode::kCPArr, true, kCpaMissing};
const RegAdrInstr kCPL{TX("CPL"), TX("論理比較命令"), TX("ComPare Logical"), opcode::kCPL, opcode::kCPLrr, true, kCplMissing};

}  // namespace

// NWW, WP, NA, AP and NH each get one function per compare; none passes quirks, so both compares
// take the default behaviour on every engine.
int cpa2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kCPA); }
int cpl2NWCS(int line) { return RegAdrCheckT<EngineNWW>(line, kCPL); }
int cpa2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kCPA); }
int cpl2NWPCS(int line) { return RegAdrCheckT<EngineWP>(line, kCPL); }
int cpa2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kCPA); }
int cpl2NACS(int line) { return RegAdrCheckT<EngineNA>(line, kCPL); }
int cpa2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kCPA); }
int cpl2APCS(int line) { return RegAdrCheckT<EngineAP>(line, kCPL); }
// NH's entry points carry the names CkCpaOprnd2N and CkCplOprnd2N but run the same check as the
// rest.
int CkCpaOprnd2N(int line) { return RegAdrCheckT<EngineNH>(line, kCPA); }
int CkCplOprnd2N(int line) { return RegAdrCheckT<EngineNH>(line, kCPL); }
