#include "checks/CommaPrePass.h"

int CkNextOprndAriWithCommaAP_CS(int) { return 0; }
int CkNextOprndAriWithCommaWP_CS(int) { return 0; }
