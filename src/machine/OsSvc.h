// The small operating system behind SVC: IN (SVC 1) reads a keyboard line into
// memory, OUT (SVC 2) prints memory words as characters; any other number is a
// no-operation with a note.
#pragma once
#include "machine/Comet2.h"

// What a service answers when the run cannot go on.
constexpr int kSvcEndsRun = 1;

// n is the SVC's effective address, taken as a 16-bit value. 0, or kSvcEndsRun.
int OsSvc(Tcomet2& m, int n);
// IN: GR1 the buffer, GR2 the length word. 0; kSvcEndsRun when the input has ended
// for good: the length word is 0, as at any end of input, and the run must end.
int OsIn(Tcomet2& m);
