#include "directives/Start.h"

#include "store/CorrectScode.h"

int CkStartAdrOperandWP(TCorrectScode&, int, int, int) { return 0; }
int CkStartAdrOperandAP(TCorrectScode&, int, int, int) { return 0; }
int CkStartAdrOperandNW(TCorrectScode&, int, int) { return 0; }
int CkStartAdrOperandNA(TCorrectScode&, int, int) { return 0; }
int CkStartAdrOperand(TCorrectScode&, int) { return 0; }
