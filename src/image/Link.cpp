// The link steps (bodies being filled in).
#include "image/Link.h"

#include "store/CommonBase.h"

int Link31NWGM(TCommonBase&) { return 0; }
int Link31NWPGM(TCommonBase&) { return 0; }
int Link31APGM(TCommonBase&) { return 0; }
int Link31NAGM(TCommonBase&) { return 0; }
int CkMaxMrySizeNW() { return 0; }
int CkMaxMrySizeNA() { return 0; }
void SetAdrLineMapNW() {}
int GetLineOfAdrNW(int) { return -1; }
