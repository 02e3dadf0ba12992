// The number of a line's opcode: 1 + its place in the list below, 0 where it is no
// mnemonic. The opcode check numbers each line of a program as it looks the opcode up
// (`OpNr` of the line record), so the steps after it that look the same opcode up in
// their own tables take the row by number instead: a table built when the program is
// compiled maps each number to the row its own lookup would find for that very text.
// The list is in the order of the instruction table's mnemonics (checks/InstrTable.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/MnemonicKeys.h"
#include "store/Records.h"

inline constexpr std::string_view kOpNames[] = {
    "LD",  "ST",  "LAD", "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR",  "XOR",  "CPA", "CPL", "SLA",
    "SRA", "SLL", "SRL", "POP",  "JMI",  "JNZ",  "JZE",  "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC",
    "DC",  "DS",  "IN",  "OUT",  "RPUSH", "RPOP", "NOP", "RET", "EXIT", "START", "END",
};
inline constexpr size_t kOpNameCount = sizeof kOpNames / sizeof kOpNames[0];
inline constexpr auto kOpNameKeys = KeysOf(kOpNames);
// The numbers of DC and DS, which the store names for the floors below this list.
static_assert(kOpNrDC == kOpNameKeys.IndexOf(std::string_view("DC")) + 1);
static_assert(kOpNrDS == kOpNameKeys.IndexOf(std::string_view("DS")) + 1);

// The number of an opcode text: 1 + its place in kOpNames, or 0.
template <class Ch>
uint8_t OpNumberOf(std::basic_string_view<Ch> op) {
  return static_cast<uint8_t>(kOpNameKeys.IndexOf(op) + 1);
}

// For each number (index 0: no mnemonic), the place the same text has in another list
// of mnemonics, or -1: what that list's own lookup answers for the text the number
// stands for.
template <size_t N>
struct PlaceByOpNumber {
  int at[kOpNameCount + 1];
  constexpr explicit PlaceByOpNumber(const MnemonicKeys<N>& keys) : at{} {
    at[0] = -1;
    for (size_t i = 0; i < kOpNameCount; ++i) at[i + 1] = keys.IndexOf(kOpNames[i]);
  }
  constexpr int operator[](uint8_t nr) const { return at[nr]; }
};
