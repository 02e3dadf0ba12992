#include "directives/Macro.h"

#include "store/CorrectScode.h"

int macroR2NWPCS(TCorrectScode&, int) { return 0; }
int macroR2APCS(TCorrectScode&, int) { return 0; }
int macroR2NWCS(TCorrectScode&, int) { return 0; }
int macroR2NACS(TCorrectScode&, int) { return 0; }
int macroR(TCorrectScode&, int) { return 0; }
int SetRPushWordsNW(int, int&, int&) { return 0; }
int SetRPopWordsNW(int, int&, int&) { return 0; }
int SetRPushWordsNA(int, int&, int&) { return 0; }
int SetRPopWordsNA(int, int&, int&) { return 0; }
