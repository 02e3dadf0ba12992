// The places where line analysis hands a line to the checks of the constants and
// literals, which stand above it (directives/). The top connects them once.
#pragma once
#include "store/Hooks.h"

class TCorrectScode;

struct DirectiveHooks {
  // NaW/NWW: the character constants of the DC line `line`, on its fixed operand row.
  int (*dcCharConstsNW)(TCorrectScode& cs, int line) = nullptr;  // OprndAtDCtoChH_NWCS
  // WP: the same on the line's operand buffer.
  bool (*dcCharConstsWP)(TCorrectScode& cs, int line) = nullptr;  // OprndAtDCtoChH_NWP
  // NH: where the row edit expects the closing apostrophe of a character literal of row
  // `line` (*readPos), ends the row at *writePos (unclosed literal, reported) or copies
  // the rest of the row behind the literal there; the positions advance past what was
  // copied; result 1.
  int (*literalCloseNH)(TCorrectScode& cs, int line, int* writePos, int* readPos) = nullptr;  // literal2mNCS
};
// Connects the hooks; answers those connected before.
inline DirectiveHooks ConnectDirectiveHooks(const DirectiveHooks& hooks) { return ConnectHooks(hooks); }
inline const DirectiveHooks& TheDirectiveHooks() { return ConnectedHooks<DirectiveHooks>(); }
