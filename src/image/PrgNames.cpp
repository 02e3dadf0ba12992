#include "image/PrgNames.h"

std::string PrgNeverCalledTextA(EngineId, int, int, const std::string&) { return {}; }
