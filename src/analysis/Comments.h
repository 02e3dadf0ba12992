// A comment runs from ';' to the end of the line, except where the ';' stands inside
// a character constant or literal. These passes take the comment off the code at the
// points of a request where each can see it, and the small cutters the operand
// trimming uses.
#pragma once
#include <string>

class TCorrectScode;

// Off the working text of every line of program prg (END line excluded), outside
// apostrophes; the cut-off part is dropped.
int CutCommentNW(int prg);
int CutCommentNA(int prg);

// For the mnemonics whose operands cannot hold a character constant: a ';' after a
// stray apostrophe still starts the comment.
int SearchApostForNonCharConstOPW(int prg);
int SearchApostCoreW(int line);
int SearchApostForNonCharConstOPA(int prg);
// 0 after a cut, 2 when there was nothing to cut, -2 after a reported fault.
int SearchApostForNonCharConstOP_NAWCS(TCorrectScode& cs, int line);

// The comment after a constant or literal whose closing apostrophe is missing.
int CutCommentLiteralNW(int prg);
int SplitCodeCommentA(int prg);

// NH rows of program prg.
int CutCommentN(TCorrectScode& cs, int prg);

// Helpers of the operand trimming.
std::wstring CutSemicolonW(std::wstring s);
std::string CutSemicolonA(std::string s);
std::wstring CutAtSemicolonW(std::wstring s);
std::string CutAtSemicolonA(std::string s);
