// Stand-ins of the steps that later families fill in: each does nothing and gives
// the neutral result, so the request goes on as it does for a clean program.
#include "shell/LaterStages.h"

#include "analysis/Label.h"

// Filled in by the constant and literal checks.
int CkLiteral15NW(TCorrectScode&, int) { return 0; }
int CkLiteralNWP(TCorrectScode&, int) { return 0; }
int CkLiteral15AP(TCorrectScode&, int) { return 0; }
int CkLiteralNA(TCorrectScode&, int) { return 0; }
int CkLiteralN(TCorrectScode&, int) { return 0; }
int CkStrConstLiteralNW(TCorrectScode&, int) { return 0; }
int CkStrConstLiteralNA10CS(int) { return 0; }
int CkHexSpaceN(TCorrectScode&, int) { return 0; }
int dcds10(TCorrectScode&, int) { return 0; }
int dcds30N(TCorrectScode&, int) { return 0; }

// Filled in by the label-table passes.

void ConnectLabelDoubleChecks() {
  LabelDoubleChecks checks;
  checks.nw = &CkLabelDoubleNW;
  checks.na = &CkLabelDoubleNA;
  checks.nh = &CkLabelDouble;
  SetLabelDoubleChecks(checks);
}

// Filled in by the program-name and label-use checks.

// Filled in by the address passes.

// Filled in by the NH address passes and linker.
