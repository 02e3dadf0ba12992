/*
 * Holds one shared set of directive hooks, which each connect call replaces whole.
 */
#include "analysis/DirectiveHooks.h"

namespace {
DirectiveHooks gHooks;
}  // namespace

DirectiveHooks ConnectDirectiveHooks(const DirectiveHooks& hooks) {
  // Copied first, so the caller gets back the set it replaces; every hook is null before the first
  // connect.
  const DirectiveHooks before = gHooks;
  gHooks = hooks;
  return before;
}

const DirectiveHooks& TheDirectiveHooks() { return gHooks; }
