#include "checks/OperandCores.h"

int r2NWCS(int) { return 0; }
int r2NWP(int) { return 0; }
int r2NACS(int) { return 0; }
int r2APCS(int) { return 0; }
int r2(int) { return 0; }
