#include "image/DsWords.h"

int SetWordKazuAtDS_NWCS(TCorrectScode&, int) { return 0; }
int SetWordKazuAtDS_NWPCS(TCorrectScode&, int) { return 0; }
int SetWordKazuAtDS_APCS(TCorrectScode&, int) { return 0; }
int SetWordKazuAtDS_NACS(TCorrectScode&, int) { return 0; }
int SetMryInAtDS_NWCS(int) { return 0; }
int SetMryInAtDS_NWP(int) { return 0; }
int SetMryInAtDS_NACS(int) { return 0; }
int SetMryInAtDS_APCS(int) { return 0; }
