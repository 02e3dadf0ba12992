// A sign (+, -) or # stands directly before its number, also after the equal sign of
// a literal. These steps close up the blanks after a literal's equal sign and report
// the first line of a program where a blank or a tab still follows a sign.
#pragma once

class TCorrectScode;

int edit30cNW(int prg);
int edit50NW(int prg);
int edit30cNACS(int prg);
int edit50NACS(int prg);

// NH: edits the rows of program prg in place (no report of its own).
int EditLiteralN(TCorrectScode& cs, int prg);

