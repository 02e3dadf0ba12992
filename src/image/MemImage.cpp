// The memory image of one program (bodies being filled in).
#include "image/MemImage.h"

#include "store/CommonBase.h"

int SetMemoryNW(TCommonBase&, int) { return 0; }
int SetMemoryNA10GM(TCommonBase&, int, int) { return 0; }
int SetMemoryNA(int, int) { return 0; }
