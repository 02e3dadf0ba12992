#include "directives/DcSplit.h"

int TakeOutOprndsAtDC_NWP(TCorrectScode&, int) { return 0; }
int TakeOutOprndsAtDC_AP(TCorrectScode&, int) { return 0; }
int CharConstAtDCW(TCorrectScode&, int) { return 0; }
int CharConstAtDCA(TCorrectScode&, int) { return 0; }
int dcTakeOutOperand(TCorrectScode&, int, int) { return 0; }
