#include "checks/OperandCores.h"

namespace {
TOprndFlags gOprndFlags;
}
TOprndFlags* const OprndFlagsP = &gOprndFlags;

bool GetOprndAriFlagW(int, int) { return false; }
bool GetOprndAriFlagWP(int, int) { return false; }
bool GetOprndAriFlag(int, int) { return false; }
bool GetOprndAriFlagAP(int, int) { return false; }
bool GetCommaAriFlagForNextOprnd(std::string) { return OprndFlagsP->CommaAriFlagForNextOprnd == 1; }
int CkAdrOperandNW(int, int) { return 2; }
int CkAdrOperandNWPCS(int, int) { return 2; }
int CkAdrOperandNA(int, int) { return 2; }
int CkAdrOperandAPCS(int, int) { return 2; }
int CkAdrOperandN(int, int) { return 2; }
