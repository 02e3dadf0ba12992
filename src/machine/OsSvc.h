// The small operating system behind SVC: IN (SVC 1) reads a keyboard line into
// memory, OUT (SVC 2) prints memory words as characters; any other number is a
// no-operation with a note.
#pragma once
#include "machine/Comet2.h"

// n is the SVC's effective address, taken as a 16-bit value. Always 0.
int OsSvc(Tcomet2& m, int n);
// IN: GR1 the buffer, GR2 the length word. Always 0.
int OsIn(Tcomet2& m);
