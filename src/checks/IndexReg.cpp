#include "checks/OperandCores.h"

int RegXNWCS(int, int) { return 0; }
int RegXNWPCS(int, int) { return 0; }
int RegXNA(int, int) { return 0; }
int RegXAPCS(int, int) { return 0; }
int RegX(int, int) { return 0; }
int AnalystIndexRegNWCS(int, int) { return 0; }
int AnalystIndexRegNWPCS(int, int) { return 0; }
int AnalystIndexRegNACS(int, int) { return 0; }
int AnalystIndexReg(int, int) { return 0; }
