// The address pass (bodies being filled in).
#include "image/AdrPass.h"

int SetTwoWordsNW(int, int&, int&) { return 0; }
int Set2WordsOfLineA(int, int&, int&) { return 0; }
