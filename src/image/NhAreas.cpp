/*
 * Bounded word areas and address helpers for the NH back end. Literal and DC/DS words are cut to
 * 16 bits and written only while their index fits the area, but the index always advances, so
 * callers still get the full word count. Program indices are clamped into the table slots.
 */
#include "image/NhAreas.h"

#include <cstdint>

#include "store/BasicData.h"
#include "store/CorrectScode.h"

namespace {

// Taking the array by reference means this compiles only when LiteMry has exactly
// kMaxMemoryLiteral elements.
int RoomOf(const int (&)[kMaxMemoryLiteral]) { return kMaxMemoryLiteral; }

}  // namespace

// For example, 65535 gives -1, 65536 gives 0 and -32769 gives 32767.
int Word16NH(long long v) { return static_cast<int>(static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF))); }

// The expansions are laid in the checking object's macro area, one program's at a
// time (ClearPrg sets the count back to 0), by the directive checks' AppendMacroWordNH.
int MacroWordNH(int index) { return index >= 0 && index < kNhMacroRoom ? CorrectScodeP->MacroMry[index] : 0; }

void AppendLiteWordNH(TCorrectScode& cs, int word) {
  if (cs.LiteIndex >= 0 && cs.LiteIndex < RoomOf(cs.LiteMry)) cs.LiteMry[cs.LiteIndex] = Word16NH(word);
  ++cs.LiteIndex;
}

void AppendDcDsWordNH(TCorrectScode& cs, int word) {
  if (cs.DcDsIndex >= 0 && cs.DcDsIndex < kMaxMemoryDCDS) cs.DcDsMry[cs.DcDsIndex] = Word16NH(word);
  ++cs.DcDsIndex;
  // Later literal addresses are derived from max_rl_memory_d, so literals land after the whole
  // DC/DS block.
  cs.max_rl_memory_d = cs.DcDsIndex;
}

void MapAdrToLineNH(int adr, int line) {
  if (adr < 0) return;
  BasicDataP->AdrToLine[adr > kNhMaxMemory ? kNhMaxMemory : adr] = line;
}

int PrgSlotNH(int prg) { return prg < 0 ? 0 : (prg > kNhPrgSlots - 1 ? kNhPrgSlots - 1 : prg); }

int CurPrgNH() { return PrgSlotNH(BasicDataP->CurPrgIndex); }

int PrgCountNH() { return PrgSlotNH(BasicDataP->PrgKazuInFile); }

int LineAdrNH(const TCorrectScode& cs, int line) {
  int adr = BasicDataP->PrgStartAdrNH[CurPrgNH()];
  const int from = cs.CurStartLine < 0 ? 0 : cs.CurStartLine;
  // A line at or before CurStartLine yields the program's start address itself.
  const int to = line > kNhLines ? kNhLines : line;
  for (int k = from; k < to; ++k) adr += cs.word_kazu[k];
  return adr;
}
