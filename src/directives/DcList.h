// A DC line's operand: it must be there; its commas and blanks are checked and the
// list tidied in place; then it is cut into constants, which are checked one by one.
#pragma once

class TCorrectScode;

// Presence, then the list pass: 1 after an error of the line (this step, the split or
// the constants), 0 when the line passed, -1 when the line is no DC line.
int OprndAtDC_NWPCS(TCorrectScode& cs, int line);  // WP
int OprndAtDC_APCS(TCorrectScode& cs, int line);   // AP
int OprndAtDC_NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int OprndAtDC_NACS(TCorrectScode& cs, int line);   // NA

// The list pass alone: 1 after an error, 0 when the line passed, -1 when the line is
// no DC line (WP: -2 when it has no operand buffer).
int dc40NWP(TCorrectScode& cs, int line);   // WP
int dc45APCS(TCorrectScode& cs, int line);  // AP
int dc45NWCS(TCorrectScode& cs, int line);  // NaW, NWW
int dc45NACS(TCorrectScode& cs, int line);  // NA
// NH: the DC operand of row `line` of the NH line store from `pos`; 1 after an error
// of the list, the split or the constants, else 0.
int dc40N(TCorrectScode& cs, int line, int pos);
