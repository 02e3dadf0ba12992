/*
 * Gives the literal form checks, the closing checks and the row and buffer edits named here bodies
 * that ignore their arguments, print nothing, change no text and return 0.
 */
#include "directives/Literal.h"

int CkLiteralClose15NW(TCorrectScode&, int) { return 0; }
int CkLiteralClose15NWP(TCorrectScode&, int) { return 0; }
int CkLiteralClose15AP(TCorrectScode&, int) { return 0; }
int CkLiteralNA_Dec(TCorrectScode&, int) { return 0; }
int CkLiteralNA_Hex(TCorrectScode&, int) { return 0; }
int CkLiteralNA_CharConst(TCorrectScode&, int) { return 0; }
int CkLiteralN_Dec(TCorrectScode&, int, int) { return 0; }
int CkLiteralN_Hex(TCorrectScode&, int, int) { return 0; }
int CkLiteralN_CharConst(TCorrectScode&, int, int) { return 0; }
int CutCommentSqueezeBlankN(TCorrectScode&, int, int) { return 0; }
int SqueezeOprndToLiteralW(TCorrectScode&) { return 0; }
int SqueezeOprndToLiteralA(TCorrectScode&) { return 0; }
// Both overloads leave pos where it was, so a caller keeps the opening apostrophe as its position.
int DetStrConstGL10(TCorrectScode&, int&, const std::wstring*) { return 0; }
int DetStrConstGL10(TCorrectScode&, int&, const std::string*) { return 0; }
// A result of 0 reads as "not at an apostrophe": neither closed nor reported as unclosed.
int IsStrConstClosedGL10(TCorrectScode&, int, int&, const std::wstring*) { return 0; }
int IsStrConstClosedGL10(TCorrectScode&, int, int&, const std::string*) { return 0; }
