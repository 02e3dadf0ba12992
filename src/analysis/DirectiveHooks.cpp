#include "analysis/DirectiveHooks.h"

// Filled in by the literal checks; until then the row stays as it is.
int literal2mNCS(TCorrectScode&, int, int*, int*) { return 1; }
