#include "analysis/SignBlanks.h"

int edit30cNW(int) { return 0; }
int edit50NW(int) { return 0; }
int edit30cNACS(int) { return 0; }
int edit50NACS(int) { return 0; }
int EditLiteralN(TCorrectScode&, int) { return 0; }
int literal2mNCS(TCorrectScode&, int, int*, int*) { return 1; }
