// Neutral bodies until the address passes define the DS word counts: a DS line keeps
// the word count its line analysis preset.
#include "directives/DsWordCount.h"

int SetWordKazuAtDS_NWCS(int /*line*/) { return 0; }
int SetWordKazuAtDS_NWPCS(int /*line*/) { return 0; }
int SetWordKazuAtDS_NACS(int /*line*/) { return 0; }
int SetWordKazuAtDS_APCS(int /*line*/) { return 0; }
