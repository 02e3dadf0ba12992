#include "analysis/OpText.h"

#include "store/CorrectScode.h"

int CkOpStrNW(TCorrectScode&, int) { return 0; }
int CkOpStrNACS(int) { return 0; }
int op30(TCorrectScode&, int) { return 0; }
int RemoveNoOprndOpSemiColnNW(TCorrectScode&, int) { return 0; }
int RemoveNoOprndOpSemiColnNACS(TCorrectScode&, int) { return 0; }
int AnalystOPNWCS(TCorrectScode&, int) { return 0; }
int AnalystOP(TCorrectScode&, int) { return 0; }
