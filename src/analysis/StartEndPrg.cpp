#include "analysis/StartEndPrg.h"

#include "store/CorrectScode.h"

int StartEndNW(TCorrectScode&, int) { return 0; }
int StartEndNACS(TCorrectScode&, int) { return 0; }
int StartEndCS(TCorrectScode&, int) { return 0; }
