#include "image/DcWordsCount.h"

int SetWordKazuAtDC_NWCS(TCorrectScode&, int) { return 0; }
int SetWordKazuAtDCA(int) { return 0; }
int CountWordKazuAtCharConst_NAW(std::wstring) { return 0; }
int CountWordKazuAtCharConst_NAW(std::string) { return 0; }
