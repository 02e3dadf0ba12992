// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int cpa2NWCS(int /*line*/) { return 0; }
int cpl2NWCS(int /*line*/) { return 0; }
int cpa2NWPCS(int /*line*/) { return 0; }
int cpl2NWPCS(int /*line*/) { return 0; }
int cpa2NACS(int /*line*/) { return 0; }
int cpl2NACS(int /*line*/) { return 0; }
int cpa2APCS(int /*line*/) { return 0; }
int cpl2APCS(int /*line*/) { return 0; }
int CkCpaOprnd2N(int /*line*/) { return 0; }
int CkCplOprnd2N(int /*line*/) { return 0; }
