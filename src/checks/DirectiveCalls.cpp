// Neutral bodies: the directive checks fill these in. Until then a directive line
// passes the dispatch untouched.
#include "checks/DirectiveCalls.h"

