// Between the END of one program and the START of the next only empty lines may
// stand. The first line that holds anything else is reported, and nothing after it.
#pragma once

// -1 after a report, else 0. They work on the loaded file and count on the checking
// object.
int IsAnySrcOutsideStartEndNW();
int IsAnySrcOutsideSartEndNACS();
int IsThereAnySrcOutsideSartEndInMultPrgsCS();
