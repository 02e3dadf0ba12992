#include "directives/Macro.h"

#include "store/CorrectScode.h"

int macro2NWPCS(TCorrectScode&, int) { return 0; }
int macro2APCS(TCorrectScode&, int) { return 0; }
int macro2NWCS(TCorrectScode&, int) { return 0; }
int macro2NACS(TCorrectScode&, int) { return 0; }
int InOutCommaNH(TCorrectScode&, int) { return 0; }
int address3_ckNWP(TCorrectScode&, int, int) { return 0; }
int address3_ck(TCorrectScode&, int, int) { return 0; }
int CkInOutAdrConstNW(TCorrectScode&, int, int) { return 0; }
int CkInOutAdrConstNA(TCorrectScode&, int, int) { return 0; }
int CkMacroOprndNH(TCorrectScode&, int, int) { return 0; }
int InOut1NWP(TCorrectScode&, int) { return 0; }
int InOut1(TCorrectScode&, int) { return 0; }
int InOut1NW(TCorrectScode&, int) { return 0; }
int InOut1NA(TCorrectScode&, int) { return 0; }
int InOut1NH(TCorrectScode&, int) { return 0; }
int LabelAdrOfLineNH(TCorrectScode&, int) { return 0; }
