/*
 * Holds the one connected DirectiveCalls set; connecting replaces it and returns the set before.
 */
#include "checks/DirectiveCalls.h"

namespace {
DirectiveCalls gCalls;
}  // namespace

DirectiveCalls ConnectDirectiveCalls(const DirectiveCalls& calls) {
  const DirectiveCalls before = gCalls;
  gCalls = calls;
  return before;
}

const DirectiveCalls& TheDirectiveCalls() { return gCalls; }
