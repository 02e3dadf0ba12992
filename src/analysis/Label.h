// Label syntax of the lines of one program: lone labels, first character, allowed
// characters, length and register names, then the duplicate check.
#pragma once

#include "store/Hooks.h"

class TCorrectScode;

int Label30GNW(int firstLine, int lastLine);
int Label35GNACS(int firstLine, int lastLine);
// NH: from the NH rows into the label rows of the checking object.
int Label35GN(TCorrectScode& cs, int firstLine, int lastLine);

// The duplicate-label checks belong to the label-table passes, which stand above line
// analysis (image/); the top connects them once, and each label pass then hands its
// line range on.
struct LabelDoubleChecks {
  int (*nw)(int firstLine, int lastLine) = nullptr;                     // CkLabelDoubleNW
  int (*na)(int firstLine, int lastLine) = nullptr;                     // CkLabelDoubleNA
  int (*nh)(TCorrectScode& cs, int firstLine, int lastLine) = nullptr;  // CkLabelDouble
};
// Connects the checks; answers those connected before.
inline LabelDoubleChecks ConnectLabelDoubleChecks(const LabelDoubleChecks& checks) { return ConnectHooks(checks); }
