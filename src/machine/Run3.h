// The parts of the run loops that have names of their own: the shift routines
// and the store checks. The loops themselves are declared in Comet2.h.
#pragma once
#include "machine/Comet2.h"

// Shift GRr by EffAdr places, set the flags and pass the address word (PR + 1).
int sla550(Tcomet2& m, int r);
int sra551(Tcomet2& m, int r);
int sll652(Tcomet2& m, int r);
int srl653(Tcomet2& m, int r);

// Store checks of ST at address adr (PR points at the address word): kStoreRefused when
// the store must stop the run, else 0, after the once-per-run warning when the
// store leaves the reserved area. `warned` is the run's own flag.
int st511NW(Tcomet2& m, int adr, bool& warned);  // kMaxMemory and the reserved size
int st511(Tcomet2& m, int adr, bool& warned);    // NH: kNhMaxMemory and maxAdr (raised)
