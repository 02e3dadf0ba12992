// The directive checks of one assembler-instruction line, as the operand-check
// dispatchers hand it on (checks/DirectiveCalls.h): told the engine and the line index.
#pragma once
#include "store/Engines.h"

// DC: the character constants of the operand field, the DC operand list and the
// line's word count, all three always and in this order. Not called for NH.
int DirectiveDcLine(EngineId engine, int line);
// DS: the character constants of the operand field, the DS operand and the line's
// word count, all three always and in this order. Not called for NH.
int DirectiveDsLine(EngineId engine, int line);
// IN and OUT: the comma rules of the macro and its word count.
int DirectiveInOutLine(EngineId engine, int line);
// RPUSH and RPOP: the macro check with its word count.
int DirectiveRMacroLine(EngineId engine, int line);
