// Per program: the START line carries the program's name as its label, the END line
// carries none. The wide and narrow members also tell every line of a well-formed
// program which program it belongs to.
#pragma once

class TCorrectScode;

// 0 when both rules hold; 1 after a reported fault (or an empty START/END line).
int StartEndNW(TCorrectScode& cs, int k);
int StartEndNACS(TCorrectScode& cs, int k);
// NH, on the line rows and the START/END line lists of the loaded file.
int StartEndCS(TCorrectScode& cs, int k);
