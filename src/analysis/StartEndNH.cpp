#include "analysis/StartEnd.h"

int CkStartEndExistNH() { return 0; }
int StartEnd20N() { return 0; }
