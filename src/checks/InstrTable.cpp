/*
 * Holds one row per mnemonic for the dispatchers and answers which row an opcode text or opcode
 * number names in a given engine. A text lookup goes through kOpNameKeys: the text's key gives an
 * index, and Row turns that index into the row unless the engine lacks that mnemonic. Two
 * compile-time checks keep kInstr aligned with the opcode-number list. That alignment lets a
 * numbered opcode (OpNr, counted from 1) index the table directly.
 */
#include "checks/InstrTable.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/FieldText.h"
#include "analysis/MnemonicKeys.h"
#include "analysis/OpNumber.h"

namespace {

using namespace opcode;
using F = InstrFamily;

// In the order of Mnem.
constexpr InstrInfo kInstr[kMnemCount] = {
    {Mnem::LD, "LD", kLD, kLDrr, 2, 1, F::LoadStore},
    {Mnem::ST, "ST", kST, -1, 2, 0, F::LoadStore},
    {Mnem::LAD, "LAD", kLAD, -1, 2, 0, F::LoadStore},
    {Mnem::ADDA, "ADDA", kADDA, kADDArr, 2, 1, F::ArithLogic},
    {Mnem::SUBA, "SUBA", kSUBA, kSUBArr, 2, 1, F::ArithLogic},
    {Mnem::ADDL, "ADDL", kADDL, kADDLrr, 2, 1, F::ArithLogic},
    {Mnem::SUBL, "SUBL", kSUBL, kSUBLrr, 2, 1, F::ArithLogic},
    {Mnem::AND, "AND", kAND, kANDrr, 2, 1, F::ArithLogic},
    {Mnem::OR, "OR", kOR, kORrr, 2, 1, F::ArithLogic},
    {Mnem::XOR, "XOR", kXOR, kXORrr, 2, 1, F::ArithLogic},
    {Mnem::CPA, "CPA", kCPA, kCPArr, 2, 1, F::Compare},
    {Mnem::CPL, "CPL", kCPL, kCPLrr, 2, 1, F::Compare},
    {Mnem::SLA, "SLA", kSLA, -1, 2, 0, F::Shift},
    {Mnem::SRA, "SRA", kSRA, -1, 2, 0, F::Shift},
    {Mnem::SLL, "SLL", kSLL, -1, 2, 0, F::Shift},
    {Mnem::SRL, "SRL", kSRL, -1, 2, 0, F::Shift},
    {Mnem::POP, "POP", kPOP, -1, 1, 0, F::Pop},
    {Mnem::JMI, "JMI", kJMI, -1, 2, 0, F::AdrX},
    {Mnem::JNZ, "JNZ", kJNZ, -1, 2, 0, F::AdrX},
    {Mnem::JZE, "JZE", kJZE, -1, 2, 0, F::AdrX},
    {Mnem::JUMP, "JUMP", kJUMP, -1, 2, 0, F::AdrX},
    {Mnem::JPL, "JPL", kJPL, -1, 2, 0, F::AdrX},
    {Mnem::JOV, "JOV", kJOV, -1, 2, 0, F::AdrX},
    {Mnem::PUSH, "PUSH", kPUSH, -1, 2, 0, F::AdrX},
    {Mnem::CALL, "CALL", kCALL, -1, 2, 0, F::AdrX},
    {Mnem::SVC, "SVC", kSVC, -1, 2, 0, F::AdrX},
    {Mnem::DC, "DC", -1, -1, 0, 0, F::Dc},
    {Mnem::DS, "DS", -1, -1, 0, 0, F::Ds},
    {Mnem::IN, "IN", -1, -1, 12, 0, F::InOut},
    {Mnem::OUT, "OUT", -1, -1, 12, 0, F::InOut},
    {Mnem::RPUSH, "RPUSH", -1, -1, 14, 0, F::RMacro},
    {Mnem::RPOP, "RPOP", -1, -1, 7, 0, F::RMacro},
    {Mnem::NOP, "NOP", kNOP, -1, 1, 0, F::NoOperand},
    {Mnem::RET, "RET", kRET, -1, 1, 0, F::NoOperand},
    {Mnem::EXIT, "EXIT", kEXIT, -1, 1, 0, F::NoOperand},
    {Mnem::START, "START", -1, -1, 0, 0, F::Start},
    {Mnem::END, "END", kNOP, -1, 1, 0, F::NoOperand},
};

// Whether an engine's instruction set has the mnemonic.
bool Knows(EngineId engine, Mnem m) {
  // EXIT belongs only to NWW, NaW and WP; for AP, NA and NH the lookup answers nullptr, as if the
  // text named no instruction.
  if (m == Mnem::EXIT) return engine == kEngNWW || engine == kEngNaW || engine == kEngWP;
  // DC and DS are refused in NH alone; any other mnemonic is known in every engine.
  if (m == Mnem::DC || m == Mnem::DS) return engine != kEngNH;
  return true;
}

// The rows looked up by packed name (one or two comparisons of numbers a line).
constexpr bool NamesFit() {
  // A name whose key comes out 0 makes the static_assert below fail, so the build stops.
  for (const InstrInfo& in : kInstr) {
    if (ftext::AsciiKey(std::string_view(in.name)) == 0) return false;
  }
  return true;
}
static_assert(NamesFit(), "every name packs to a key");

// The rows stand in the order of the opcode numbers, so a number is its row and the
// numbers' keys find a text's row.
constexpr bool RowsInNumberOrder() {
  // Same count, and row by row the same name with the enum value equal to its place: row 3 must
  // read "ADDA" in both lists and hold Mnem::ADDA. Reordering Mnem, kInstr or kOpNames alone
  // breaks the build here.
  if (kOpNameCount != static_cast<size_t>(kMnemCount)) return false;
  for (int i = 0; i < kMnemCount; ++i) {
    if (kOpNames[i] != std::string_view(kInstr[i].name) || static_cast<int>(kInstr[i].mnem) != i) return false;
  }
  return true;
}
static_assert(RowsInNumberOrder(), "the instruction rows follow the opcode numbers");

const InstrInfo* Row(EngineId engine, int row) {
  // A row below 0 gives nullptr before the table is indexed.
  if (row < 0) return nullptr;
  const InstrInfo& in = kInstr[row];
  return Knows(engine, in.mnem) ? &in : nullptr;
}

template <class Ch>
const InstrInfo* Find(EngineId engine, std::basic_string_view<Ch> op) {
  return Row(engine, kOpNameKeys.IndexOf(op));
}

template <class Ch>
const InstrInfo* Find(EngineId engine, std::basic_string_view<Ch> op, uint8_t opNr) {
  // opNr counts from 1, so opNr 4 reads row 3 (ADDA); 0 falls back to the text lookup. In debug
  // builds the assert redoes the text lookup, so a numbered opcode and its text must still agree.
  const InstrInfo* in = opNr != 0 ? Row(engine, opNr - 1) : Find(engine, op);
  assert(in == Find(engine, op) && "the opcode changed after it was numbered");
  return in;
}

}  // namespace

// Indexes by the enum's value, which RowsInNumberOrder ties to the row's place.
const InstrInfo& InstrOf(Mnem m) { return kInstr[static_cast<int>(m)]; }

// Both widths share the ASCII names, since the key table's IndexOf takes either view.
const InstrInfo* FindInstr(EngineId engine, std::string_view opcode) { return Find<char>(engine, opcode); }
const InstrInfo* FindInstr(EngineId engine, std::wstring_view opcode) { return Find<wchar_t>(engine, opcode); }
const InstrInfo* FindInstr(EngineId engine, std::string_view opcode, uint8_t opNr) {
  return Find<char>(engine, opcode, opNr);
}
const InstrInfo* FindInstr(EngineId engine, std::wstring_view opcode, uint8_t opNr) {
  return Find<wchar_t>(engine, opcode, opNr);
}
