// DS lines: their word counts while the operands are checked, and their zero words
// per program before the address pass.
#pragma once

#include "image/Passes.h"

// The word count of one DS line, called by the DS step of the operand checks through
// its own declarations (the checks stand below the address passes), so their
// arguments are its: the line. Faults count on TCorrectScode.
// 0 (also for a line that is not DS), -1 above 65535 words, -2 above 65035.
int SetWordKazuAtDS_NWCS(int line);
int SetWordKazuAtDS_NWPCS(int line);
int SetWordKazuAtDS_APCS(int line);
int SetWordKazuAtDS_NACS(int line);
