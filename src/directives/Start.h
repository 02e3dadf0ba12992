// The START operand: where a program's execution really begins. A START line with an
// operand becomes #6400 (JUMP) and the address the operand names; without one it is a
// single #0000 word. Called by the address passes for the START line of a program.
// Each takes the checking object first; results 0 (resolved or no operand) or 1 after
// a reported error.
#pragma once

class TCorrectScode;

// WP and AP: program index, START line index, and a count that is not read (always 2).
int CkStartAdrOperandWP(TCorrectScode& cs, int prg, int line, int k);
int CkStartAdrOperandAP(TCorrectScode& cs, int prg, int line, int k);
// NaW/NWW and NA: program index, START line index.
int CkStartAdrOperandNW(TCorrectScode& cs, int prg, int line);
int CkStartAdrOperandNA(TCorrectScode& cs, int prg, int line);
// NH: the START line of the program at work (its tables in TCorrectScode/TBasicData).
int CkStartAdrOperand(TCorrectScode& cs, int line);
