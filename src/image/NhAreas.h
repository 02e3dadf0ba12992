// Small cores the NH back end shares: the word areas of the program at work (each a
// bounded table: what does not fit is counted, never written), 16-bit words, the
// address-to-line map and the address of a line derived from the word counts above it.
#pragma once
#include "directives/Macro.h"
#include "store/BasicData.h"

class TCorrectScode;

// A COMET II word kept in an int: the lower 16 bits taken as a signed number.
int Word16NH(long long v);

// The macro word area holds the expansions of IN, OUT, RPUSH and RPOP in line order.
// It has room for a whole image, so every expansion that fits in memory fits here.
inline constexpr int kNhMacroRoom = kNhMaxMemory;
int MacroWordNH(int index);  // 0 outside the words written

// The literal and DC/DS areas: a word past the room advances the count only.
void AppendLiteWordNH(TCorrectScode& cs, int word);
void AppendDcDsWordNH(TCorrectScode& cs, int word);

// Address-to-line map of the NH dump; an address above 3500 uses the last entry, a
// negative one is ignored.
void MapAdrToLineNH(int adr, int line);

// Start address of the program at work plus the word counts of its lines from START
// up to the line before `line`.
int LineAdrNH(const TCorrectScode& cs, int line);
// The program at work (an index that always fits the program tables).
int CurPrgNH();
// A program index kept inside the program tables.
int PrgSlotNH(int prg);
// The programs of the file, as many as the program tables hold.
int PrgCountNH();
