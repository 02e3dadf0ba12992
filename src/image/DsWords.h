// DS lines: their word counts while the operands are checked, and their zero words
// per program before the address pass.
#pragma once

#include "shell/LaterStages.h"  // SetMryInAtDS_NWCS, _NWP, _NACS, _APCS

class TCorrectScode;

// 0 (also for a line that is not DS), -1 above 65535 words, -2 above 65035.
int SetWordKazuAtDS_NWCS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_NWPCS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_APCS(TCorrectScode& cs, int line);
int SetWordKazuAtDS_NACS(TCorrectScode& cs, int line);
