#include "analysis/OprndSplit.h"

int CopyOprndComStrToChH2NW(int) { return 0; }
int CopyOprndComStrToChH2NA(int) { return 0; }
int CopyOprndComStrToChH_AP3BD(int) { return 0; }
int CopyOprndComStrToChWH_WP3BD(int) { return 0; }
int CopyOprndTextNH(TCorrectScode&, int) { return 0; }
int SplitOprndsNW(int) { return 0; }
int SplitOprndsNA(int) { return 0; }
int operand20m15AP_CS(int) { return 0; }
int operand20m15NWPCS(int) { return 0; }
int SplitOprndsNH(TCorrectScode&, int) { return 0; }
bool extract2mNW(TCorrectScode&, int, OprndSlots<wchar_t>&, int*, int*, int*) { return true; }
bool ExtractOprnd4NA(TCorrectScode&, const int*, OprndSlots<char>&, int*, int*, int*) { return true; }
bool ExtractOprnd4N(TCorrectScode&, const int*, int*, int*, int*) { return true; }
