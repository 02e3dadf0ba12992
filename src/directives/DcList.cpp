#include "directives/DcList.h"

int OprndAtDC_NWPCS(TCorrectScode&, int) { return 0; }
int OprndAtDC_APCS(TCorrectScode&, int) { return 0; }
int OprndAtDC_NWCS(TCorrectScode&, int) { return 0; }
int OprndAtDC_NACS(TCorrectScode&, int) { return 0; }
int dc40NWP(TCorrectScode&, int) { return 0; }
int dc45APCS(TCorrectScode&, int) { return 0; }
int dc45NWCS(TCorrectScode&, int) { return 0; }
int dc45NACS(TCorrectScode&, int) { return 0; }
int dc40N(TCorrectScode&, int, int) { return 0; }
