// The character constants of a DC (or DS) operand field, checked and the field tidied
// before the list is cut into constants: blank runs squeezed, the comment cut, blanks
// next to commas removed, outside apostrophes only. Every later DC step cuts the field
// at commas and takes each constant as it then stands.
#pragma once

class TCorrectScode;

// Text helpers on terminated buffers. A stretch from an apostrophe to its closing
// apostrophe (a doubled apostrophe does not close it) is never touched.
// Runs of blanks and tabs outside apostrophes become one blank; dst may be src and
// needs room for src. 0, or the length written when src ends inside a stretch.
int SqueezeBlankCh(const char* src, char* dst);
int SqueezeBlankWCh(const wchar_t* src, wchar_t* dst);
// Ends the text at its first ";" outside apostrophes: that position + 1, else the
// length of the text.
int CutCommentCh(char* text);
int CutCommentWCh(wchar_t* text);
// The wide cut under the name the AP/WP steps know it by.
int CountQuotedCharsW(wchar_t* text);

// One DC or DS line: 1 after a character constant that is not closed, else 0 (an
// empty constant is counted but answers 0). Line analysis reaches NaW/NWW and WP
// through its hooks (analysis/DirectiveHooks.h).
int OprndAtDCtoChH_APCS(TCorrectScode& cs, int line);
int OprndAtDCtoChH_NACS(TCorrectScode& cs, int line);
// NaW/NWW: on the line's fixed operand row. WP: on its operand buffer.
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line);
bool OprndAtDCtoChH_NWP(TCorrectScode& cs, int line);

// NH: every line of the program in the NH line store; 1 after a character constant
// that is not closed (the later lines are left as they are), else 0. Also declared
// where the NH pipeline calls it.
int dcds10(TCorrectScode& cs, int prg);
