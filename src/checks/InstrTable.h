// The one instruction table of COMET II and CASL II: mnemonic, operation codes of
// each form, word count and the family of checks. The dispatchers look a line's
// opcode up here once; the checks and the first-word builder take their codes from
// the same constants, and so may the machine.
#pragma once
#include <cstdint>
#include <string_view>

#include "store/Engines.h"

// Operation codes: the first word's bits 15 to 8, with r (or r1) and x (or r2) zero.
namespace opcode {
inline constexpr int kNOP = 0x0000;
inline constexpr int kLD = 0x1000;
inline constexpr int kLDrr = 0x1400;
inline constexpr int kST = 0x1100;
inline constexpr int kLAD = 0x1200;
inline constexpr int kADDA = 0x2000;
inline constexpr int kADDArr = 0x2400;
inline constexpr int kSUBA = 0x2100;
inline constexpr int kSUBArr = 0x2500;
inline constexpr int kADDL = 0x2200;
inline constexpr int kADDLrr = 0x2600;
inline constexpr int kSUBL = 0x2300;
inline constexpr int kSUBLrr = 0x2700;
inline constexpr int kAND = 0x3000;
inline constexpr int kANDrr = 0x3400;
inline constexpr int kOR = 0x3100;
inline constexpr int kORrr = 0x3500;
inline constexpr int kXOR = 0x3200;
inline constexpr int kXORrr = 0x3600;
inline constexpr int kCPA = 0x4000;
inline constexpr int kCPArr = 0x4400;
inline constexpr int kCPL = 0x4100;
inline constexpr int kCPLrr = 0x4500;
inline constexpr int kSLA = 0x5000;
inline constexpr int kSRA = 0x5100;
inline constexpr int kSLL = 0x5200;
inline constexpr int kSRL = 0x5300;
inline constexpr int kJMI = 0x6100;
inline constexpr int kJNZ = 0x6200;
inline constexpr int kJZE = 0x6300;
inline constexpr int kJUMP = 0x6400;
inline constexpr int kJPL = 0x6500;
inline constexpr int kJOV = 0x6600;
inline constexpr int kPUSH = 0x7000;
inline constexpr int kPOP = 0x7100;
inline constexpr int kCALL = 0x8000;
inline constexpr int kRET = 0x8100;
inline constexpr int kEXIT = 0x8800;
inline constexpr int kSVC = 0xF000;
// The r1,r2 form carries the code of its r,adr,x form plus this.
inline constexpr int kRegRegBit = 0x0400;
}  // namespace opcode

// Every mnemonic the dispatchers know, in the order they have always been tried.
enum class Mnem {
  LD, ST, LAD, ADDA, SUBA, ADDL, SUBL, AND, OR, XOR, CPA, CPL, SLA, SRA, SLL, SRL,
  POP, JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL, SVC,
  DC, DS, IN, OUT, RPUSH, RPOP, NOP, RET, EXIT, START, END,
};
inline constexpr int kMnemCount = static_cast<int>(Mnem::END) + 1;

// What the dispatcher does with a line of the instruction.
enum class InstrFamily {
  ArithLogic,  // r,adr,x or r1,r2
  Compare,     // r,adr,x or r1,r2
  LoadStore,   // LD, ST, LAD
  Shift,       // r,adr,x
  Pop,         // r
  AdrX,        // adr,x: jumps, PUSH, CALL, SVC
  Dc,
  Ds,
  InOut,
  RMacro,      // RPUSH, RPOP
  NoOperand,   // NOP, RET, EXIT, END
  Start,
};

struct InstrInfo {
  Mnem mnem;
  const char* name;    // ASCII: one text serves the narrow and the wide opcodes
  int code;            // first word of the r,adr,x / adr,x / r form or the lone word
  int codeRegReg;      // first word of the r1,r2 form, -1 where there is none
  int words;           // word_kazu of the address form or the lone word; 0: set elsewhere
  int wordsRegReg;     // word_kazu of the r1,r2 form, 0 where there is none
  InstrFamily family;
};

// The table row of a mnemonic.
const InstrInfo& InstrOf(Mnem m);

// The instruction an opcode names in an engine's instruction set, or nullptr: the
// comparison is exact (capital letters, same length). EXIT is known in NaW, NWW and WP
// only; NH knows no DC or DS.
const InstrInfo* FindInstr(EngineId engine, std::string_view opcode);
const InstrInfo* FindInstr(EngineId engine, std::wstring_view opcode);
// The same for an opcode the opcode check numbered (opNr, the line's OpNr; 0: not
// numbered, looked up by its text).
const InstrInfo* FindInstr(EngineId engine, std::string_view opcode, uint8_t opNr);
const InstrInfo* FindInstr(EngineId engine, std::wstring_view opcode, uint8_t opNr);
