#include "analysis/DirectiveHooks.h"

// Filled in by the DC checks.
int OprndAtDCtoChH_NWCS(TCorrectScode&, int) { return 0; }

// Filled in by the DC checks.
bool OprndAtDCtoChH_NWP(TCorrectScode&, int) { return false; }
