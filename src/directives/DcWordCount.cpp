// Neutral bodies until the address passes define the DC word counts.
#include "directives/DcWordCount.h"

int SetWordKazuAtDC_NWCS(int) { return 0; }
int SetWordKazuAtDCA(int) { return 0; }
