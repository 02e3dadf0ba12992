#include "directives/Ds.h"

#include "store/CorrectScode.h"

int OprndAtDS_NWPCS(TCorrectScode&, int) { return 0; }
int OprndAtDS_APCS(TCorrectScode&, int) { return 0; }
int OprndAtDS_NWCS(TCorrectScode&, int) { return 0; }
int OprndAtDS_NACS(TCorrectScode&, int) { return 0; }
int ds10(TCorrectScode&, int, int) { return 0; }
