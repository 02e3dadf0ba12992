// The places where line analysis hands a line to the checks of the assembler
// instructions and constants.
#pragma once

class TCorrectScode;

// NaW/NWW: the character constants of the DC line `line`, on its fixed operand row.
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line);
// WP: the same on the line's operand buffer.
bool OprndAtDCtoChH_NWP(TCorrectScode& cs, int line);

// NH: where the row edit expects the closing apostrophe of a character literal of row
// `line` (*readPos), ends the row at *writePos (unclosed literal, reported) or copies
// the rest of the row behind the literal there; the positions advance past what was
// copied; result 1.
int literal2mNCS(TCorrectScode& cs, int line, int* writePos, int* readPos);
