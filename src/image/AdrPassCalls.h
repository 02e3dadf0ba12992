// What the address operands and the address pass call of the directive checks: the
// hexadecimal and decimal constant texts, the report of an unsuitable character, the
// START operand, the IN/OUT operands and expansion, and the RPUSH/RPOP words.
#pragma once
#include "directives/ConstText.h"
#include "directives/Macro.h"
#include "directives/Start.h"
