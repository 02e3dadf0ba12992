// The DC line as the operand-check dispatchers hand it on.
#include "checks/DirectiveCalls.h"

int DirectiveDcLine(EngineId, int) { return 0; }
