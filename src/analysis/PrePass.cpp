#include "analysis/PrePass.h"

int TabToSpaceW() { return 0; }
int TabToSpaceA() { return 0; }
int editNWB() { return 0; }
int editNA() { return 0; }
int editN() { return 0; }
