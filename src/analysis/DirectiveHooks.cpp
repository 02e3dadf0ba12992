#include "analysis/DirectiveHooks.h"

// Filled in by the DC checks.
int OprndAtDCtoChH_NWCS(TCorrectScode&, int) { return 0; }

// Filled in by the DC checks.
bool OprndAtDCtoChH_NWP(TCorrectScode&, int) { return false; }

// Filled in by the literal checks; until then the row stays as it is.
int literal2mNCS(TCorrectScode&, int, int*, int*) { return 1; }
