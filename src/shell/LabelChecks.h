// The label syntax passes of line analysis end with the duplicate-label check of the
// label tables, which stand above them; the drivers hand that check down when they
// start.
#pragma once

void ConnectLabelDoubleChecks();
