#include "analysis/DirectiveHooks.h"
