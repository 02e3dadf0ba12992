#include "directives/DcConst.h"

int CkDC33NW(TCorrectScode&, int) { return 0; }
int CkDC33NW_Hex(TCorrectScode&, int, int) { return 0; }
int CkDC33NW_Dec(TCorrectScode&, int, int) { return 0; }
int CkDC33NW_AdrConst(TCorrectScode&, int, int) { return 0; }
int CkDC33NW_CharConst(TCorrectScode&, int, int) { return 0; }
int CkDC33NA(TCorrectScode&, int) { return 0; }
int CkDC33NA_Hex(TCorrectScode&, int, int) { return 0; }
int CkDC33NA_Dec(TCorrectScode&, int, int) { return 0; }
int CkDC33NA_AdrConst(TCorrectScode&, int, int) { return 0; }
int CkDC33NA_CharConst(TCorrectScode&, int, int) { return 0; }
int CkDC33(TCorrectScode&, int) { return 0; }
int CkDC33_Hex(TCorrectScode&, int, int) { return 0; }
int CkDC33_Dec(TCorrectScode&, int, int) { return 0; }
int CkDC33_AdrConst(TCorrectScode&, int, int) { return 0; }
int CkDC33_CharConst(TCorrectScode&, int, int) { return 0; }
