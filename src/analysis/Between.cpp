#include "analysis/Between.h"

int IsAnySrcOutsideStartEndNW() { return 0; }
int IsAnySrcOutsideSartEndNACS() { return 0; }
int IsThereAnySrcOutsideSartEndInMultPrgsCS() { return 0; }
