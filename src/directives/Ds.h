// The DS operand: a decimal word count (an optional "+" and digits). Text after a blank
// becomes the line's comment. The DS word count of the address pass reads what is left
// in operand 1 (NH: in the DS number row of the line).
#pragma once

class TCorrectScode;

// Line records: 0 passed (warnings included); the negated error counter after an
// error; -1 when the line is no DS line.
// NH: DC and DS lines need an operand; 1 after such a fault, else 0.
int dcds30N(TCorrectScode& cs, int prg);

int OprndAtDS_NWPCS(TCorrectScode& cs, int line);  // WP
int OprndAtDS_APCS(TCorrectScode& cs, int line);   // AP
int OprndAtDS_NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int OprndAtDS_NACS(TCorrectScode& cs, int line);   // NA
// NH: the DS operand of row `line` starting at `pos`; leaves the number text in the
// line's DS number row. Always 0.
int ds10(TCorrectScode& cs, int line, int pos);
