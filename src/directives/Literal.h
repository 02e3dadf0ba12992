// Literals: an address operand written as "=" and a constant (=12, =-5, =#00FF,
// ='ABC'). Before the operands of a program are split, its literals are checked for
// their form and a character literal for its closing apostrophe.
#pragma once
#include <string>

class TCorrectScode;

// The program passes the pipelines call. The form checks give -1 when errors remain.
int CkLiteral15NW(TCorrectScode& cs, int prg);
int CkLiteralNWP(TCorrectScode& cs, int prg);
int CkLiteral15AP(TCorrectScode& cs, int prg);
int CkLiteralNA(TCorrectScode& cs, int prg);
int CkLiteralN(TCorrectScode& cs, int prg);
int CkStrConstLiteralNW(TCorrectScode& cs, int prg);
int CkStrConstLiteralNA10CS(int prg);
int CkHexSpaceN(TCorrectScode& cs, int prg);

// The character literal of the pass's working copy of a line (wide engines and AP).
// NaW/NWW: always 0; WP and AP: -1 when errors are counted afterwards, else 0.
int CkLiteralClose15NW(TCorrectScode& cs, int line);
int CkLiteralClose15NWP(TCorrectScode& cs, int line);
int CkLiteralClose15AP(TCorrectScode& cs, int line);

// NA (and AP) form checks on the narrow working copy the pass holds; each 0.
int CkLiteralNA_Dec(TCorrectScode& cs, int line);
int CkLiteralNA_Hex(TCorrectScode& cs, int line);
int CkLiteralNA_CharConst(TCorrectScode& cs, int line);

// NH form checks on the line's row, searching from pos; each 0.
int CkLiteralN_Dec(TCorrectScode& cs, int line, int pos);
int CkLiteralN_Hex(TCorrectScode& cs, int line, int pos);
int CkLiteralN_CharConst(TCorrectScode& cs, int line, int pos);
// Behind a good NH literal: the row is cut at its first ";" from pos and every run of
// blanks and tabs from pos becomes one blank; 0.
int CutCommentSqueezeBlankN(TCorrectScode& cs, int line, int pos);

// The closing check of a character literal, on the closing buffer of the pass.
// The text in front of the first "=" loses blanks next to commas and ends at a ";".
int SqueezeOprndToLiteralW(TCorrectScode& cs);
int SqueezeOprndToLiteralA(TCorrectScode& cs);
// From the opening apostrophe at pos to the closing one (or the end of the text).
int DetStrConstGL10(TCorrectScode& cs, int& pos, const std::wstring* text);
int DetStrConstGL10(TCorrectScode& cs, int& pos, const std::string* text);
// What follows the closing apostrophe at pos: 10, 20, 30, 40, 50, 60 closed; 0 not
// at an apostrophe; -1 not closed (reported); -99 no text.
int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const std::wstring* text);
int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const std::string* text);

// NH: where the row edit expects the closing apostrophe of a character literal of row
// `line` (*readPos), ends the row at *writePos (unclosed literal, reported) or copies
// the rest of the row behind the literal there; the positions advance past what was
// copied; result 1. Line analysis reaches it through its hooks.
int literal2mNCS(TCorrectScode& cs, int line, int* writePos, int* readPos);
