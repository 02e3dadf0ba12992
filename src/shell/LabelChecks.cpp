/*
 * Hands the three duplicate-label checks, one per engine family, to the label syntax passes.
 */
#include "shell/LabelChecks.h"

#include "analysis/Label.h"
#include "image/Passes.h"

void ConnectLabelDoubleChecks() {
  LabelDoubleChecks checks;
  checks.nw = &CkLabelDoubleNW;
  checks.na = &CkLabelDoubleNA;
  checks.nh = &CkLabelDouble;
  SetLabelDoubleChecks(checks);
}
