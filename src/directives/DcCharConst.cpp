#include "directives/DcCharConst.h"

#include "analysis/DirectiveHooks.h"

int SqueezeBlankCh(const char*, char*) { return 0; }
int SqueezeBlankWCh(const wchar_t*, wchar_t*) { return 0; }
int CutCommentCh(char*) { return 0; }
int CutCommentWCh(wchar_t*) { return 0; }
int CountQuotedCharsW(wchar_t* text) { return CutCommentWCh(text); }
int OprndAtDCtoChH_NWCS(TCorrectScode&, int) { return 0; }
bool OprndAtDCtoChH_NWP(TCorrectScode&, int) { return false; }
int OprndAtDCtoChH_APCS(TCorrectScode&, int) { return 0; }
int OprndAtDCtoChH_NACS(TCorrectScode&, int) { return 0; }
int dcds10(TCorrectScode&, int) { return 0; }
