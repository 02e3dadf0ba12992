// Placeholders of the NH back end, replaced family by family.
#include "image/NhAddress.h"
#include "image/NhAreas.h"
#include "image/NhDcDs.h"
#include "image/NhLink.h"
#include "image/NhMacro.h"
#include "image/NhMemory.h"

#include <cstdint>

// Keeps the low 16 bits and reads them as signed: 0x1FFFF gives 0xFFFF, which is -1; 40000 gives
// 40000 - 65536 = -25536.
int Word16NH(long long v) { return static_cast<int>(static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF))); }
// The functions from here on do nothing and answer 0, so checks built on them pass, and every
// word, count and address they give reads as 0.
void AppendMacroWordNH(TCorrectScode&, int) {}
int MacroWordNH(int) { return 0; }
void AppendLiteWordNH(TCorrectScode&, int) {}
void AppendDcDsWordNH(TCorrectScode&, int) {}
// No map is kept, so LineAdrNH answers 0 for every line.
void MapAdrToLineNH(int, int) {}
int LineAdrNH(const TCorrectScode&, int) { return 0; }
// Always program 0, so anything keyed by the current program sees that slot.
int CurPrgNH() { return 0; }
int CkAdrConst3(TCorrectScode&, int, int) { return 0; }
int SetLiteDecConstMryInNH(TCorrectScode&, int, int) { return 0; }
int SetLiteCharConstMryInNH(TCorrectScode&, int, int) { return 0; }
int SetLiteCharBytesMryInNH(TCorrectScode&, int, int) { return 0; }
int CkMacroOprndNH(TCorrectScode&, int, int) { return 0; }
int InOut1NH(TCorrectScode&, int) { return 0; }
int LabelAdrOfLineNH(TCorrectScode&, int) { return 0; }
int CkStartAdrOperand(TCorrectScode&, int) { return 0; }
int CkMaxMemoryLimit(TCorrectScode&, int, int) { return 0; }
int Get_max_rl_memory_d(TCorrectScode&) { return 0; }
int Get_max_rl_memory_l(TCorrectScode&) { return 0; }
int GetDcLine(TCorrectScode&, int) { return 0; }
int dc_word_kazu(TCorrectScode&, int) { return 0; }
int dc_memory_in(TCorrectScode&, int) { return 0; }
int SetDcCharConstMryInNH(TCorrectScode&, int, int) { return 0; }
int SetDcDecConstMryInNH(TCorrectScode&, int, int) { return 0; }
int DcLineCountNH() { return 0; }
int DsLineCountNH() { return 0; }
void ClearDcDsLineCountsNH() {}
int Link2(TCommonBase&) { return 0; }
int SetMemory(TCommonBase&, int) { return 0; }
