#include "analysis/Comments.h"

#include "store/CorrectScode.h"

int CutCommentNW(int) { return 0; }
int CutCommentNA(int) { return 0; }
int SearchApostForNonCharConstOPW(int) { return 0; }
int SearchApostCoreW(int) { return 0; }
int SearchApostForNonCharConstOPA(int) { return 0; }
int SearchApostForNonCharConstOP_NAWCS(TCorrectScode&, int) { return 0; }
int CutCommentLiteralNW(int) { return 0; }
int SplitCodeCommentA(int) { return 0; }
int CutCommentN(TCorrectScode&, int) { return 0; }
std::wstring CutSemicolonW(std::wstring s) { return s; }
std::string CutSemicolonA(std::string s) { return s; }
std::wstring CutAtSemicolonW(std::wstring s) { return s; }
std::string CutAtSemicolonA(std::string s) { return s; }
