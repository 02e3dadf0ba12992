// Program names: the name check of every START label, programs named twice, and
// programs no other program calls.
//
// The checks themselves (CkPrgNameNW, CkPrgNameNACS, CkPrgNameDoubleNW,
// CkPrgNameDoubleNABD, CkPrgNameInUseNW, CkPrgNameInUseNABD and the NH members) are
// steps of the drivers and are declared with them in image/Passes.h. What stands
// here is shared with the NH members.
#pragma once
#include <string>

#include "store/Engines.h"

class TCommonBase;

// The narrow warning that the program `name`, whose START line is line `startLine`
// (0-based), is never called: one line with the warning head and in the language of
// `who`, ended by a line break. `eng` is kEngAP or kEngNA (the name in double quotes)
// or kEngNH (in apostrophes).
std::string PrgNeverCalledTextA(EngineId eng, const TCommonBase& who, int startLine, const std::string& name);
