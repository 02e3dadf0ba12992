// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int OpNoOperandNW(int /*line*/, std::wstring /*text*/) { return 0; }
int OpNoOperandNWP(int /*line*/, std::wstring /*text*/) { return 0; }
int OpNoOperandNACS(int /*line*/, std::string /*text*/) { return 0; }
int OpNoOperandAPCS(int /*line*/, std::string /*text*/) { return 0; }
int OpNoOperand(int /*line*/, std::string /*text*/) { return 0; }
