// Label syntax of the lines of one program: lone labels, first character, allowed
// characters, length and register names, then the duplicate check.
#pragma once

class TCorrectScode;

int Label30GNW(int firstLine, int lastLine);
int Label35GNACS(int firstLine, int lastLine);
// NH: from the NH rows into the label rows of the checking object.
int Label35GN(TCorrectScode& cs, int firstLine, int lastLine);
