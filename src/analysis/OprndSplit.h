// Copying each line's cleaned operand text into the engine's operand area and cutting
// it into at most three operands and a rest. An operand keeps its trailing comma; a
// literal character constant (= and a text in apostrophes) stays whole.
#pragma once
#include <array>
#include <string>

class TCorrectScode;

// The operand text being cut (index 0) and the four slots (1 to 4).
template <class Ch>
using OprndSlots = std::array<std::basic_string<Ch>, 5>;

int CopyOprndComStrToChH2NW(int prg);
int CopyOprndComStrToChH2NA(int prg);
int CopyOprndComStrToChH_AP3BD(int prg);
int CopyOprndComStrToChWH_WP3BD(int prg);
int CopyOprndTextNH(TCorrectScode& cs, int prg);

int SplitOprndsNW(int prg);
int SplitOprndsNA(int prg);
int operand20m15AP_CS(int prg);
int operand20m15NWPCS(int prg);
int SplitOprndsNH(TCorrectScode& cs, int prg);

// The cutters: one operand from *textPos into slot *s at *slotPos. False when the
// next operand follows, true when cutting stops (end of text, or a reported error).
bool extract2mNW(TCorrectScode& cs, int line, OprndSlots<wchar_t>& slots, int* s, int* slotPos, int* textPos);
bool ExtractOprnd4NA(TCorrectScode& cs, const int* line, OprndSlots<char>& slots, int* s, int* slotPos, int* textPos);
bool ExtractOprnd4N(TCorrectScode& cs, const int* line, int* s, int* slotPos, int* textPos);
