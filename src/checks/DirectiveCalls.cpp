// Neutral bodies: the directive checks fill these in. Until then a directive line
// passes the dispatch untouched.
#include "checks/DirectiveCalls.h"

int DirectiveDsLine(EngineId /*engine*/, int /*line*/) { return 0; }
int DirectiveInOutLine(EngineId /*engine*/, int /*line*/) { return 0; }
int DirectiveRMacroLine(EngineId /*engine*/, int /*line*/) { return 0; }
