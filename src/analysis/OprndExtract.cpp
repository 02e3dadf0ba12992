#include "analysis/OprndExtract.h"

int ExtractAllOprndsNWCS(int) { return 0; }
int ExtractAllOprndsNWP(int) { return 0; }
int ExtractAllOprndsAP_CS(int) { return 0; }
int ExtractAllOprndsNA10CS(int) { return 0; }
int DetDefLineNW(int) { return 0; }
int DetDefLineNACS(int) { return 0; }
