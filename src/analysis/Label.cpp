#include "analysis/Label.h"

#include "store/CorrectScode.h"

int Label30GNW(int, int) { return 0; }
int Label35GNACS(int, int) { return 0; }
int Label35GN(TCorrectScode&, int, int) { return 0; }
