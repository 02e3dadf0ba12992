// The places where line analysis hands a line to the checks of the assembler
// instructions and constants.
#pragma once

class TCorrectScode;

// NaW/NWW: the character constants of the DC line `line`, on its fixed operand row.
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line);
// WP: the same on the line's operand buffer.
bool OprndAtDCtoChH_NWP(TCorrectScode& cs, int line);
