#include "analysis/StartEndHints.h"

int DetSTARTatZenKakuSpace() { return 0; }
int DetENDatZenKakuSpace() { return 0; }
int CkSTART_LR_N() { return 0; }
int CkEnd_LR_N() { return 0; }
int CkEnd_LR_W() { return 0; }
int CkEnd_LR_A() { return 0; }
