// Where the operand-check dispatchers hand the assembler-instruction lines to the
// directive checks, which stand above them (directives/DirectiveLines.h): one call per
// kind of line, told the engine and the line index. The top connects them once. The
// dispatchers ignore every result.
#pragma once
#include "store/Engines.h"
#include "store/Hooks.h"

struct DirectiveCalls {
  int (*dcLine)(EngineId engine, int line) = nullptr;      // DirectiveDcLine
  int (*dsLine)(EngineId engine, int line) = nullptr;      // DirectiveDsLine
  int (*inOutLine)(EngineId engine, int line) = nullptr;   // DirectiveInOutLine
  int (*rMacroLine)(EngineId engine, int line) = nullptr;  // DirectiveRMacroLine
};
// Connects the calls; answers those connected before.
inline DirectiveCalls ConnectDirectiveCalls(const DirectiveCalls& calls) { return ConnectHooks(calls); }
inline const DirectiveCalls& TheDirectiveCalls() { return ConnectedHooks<DirectiveCalls>(); }
