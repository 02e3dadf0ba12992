/*
 * Tests the steps that separate ';' comments from code, over the wide (W) and narrow (A) members
 * and the NH rows. The steps covered are the cut outside apostrophes, the split after a stray
 * apostrophe in a non-constant operand, the split after an unclosed constant or literal, the NH
 * row cut, and two semicolon helpers. Each table test loads one program around the line under test
 * with LoadPrg and runs both members on it. It then compares each record's working text, operand
 * field and comment. Lines outside the program, and the END line, must keep their text as loaded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WordLineKit.h"
#include "analysis/Comments.h"
#include "store/CorrectScode.h"

using namespace wordline;

namespace {

using Comments = Fixture;

// Line 0 is outside the program, 1 its START line, 2 the line under test, 3 the END
// line; only lines 1 and 2 may change.
void LoadPrg(const std::wstring& line, const std::wstring& op = L"", const std::wstring& oprndCom = L"") {
  // Every bound line ends in ' ;c', so a step that reached them would show in
  // ExpectBoundsUntouched.
  std::vector<std::wstring> lines{L"X ;c", L"P START ;c", line, L" END ;c"};
  LoadLines(lines, {});
  SetPrgs({{1, 3}});
  // The opcode and operand field are set straight into index 2 of both widths, because the
  // stray-apostrophe step reads these fields.
  BasicDataP->vecSrcW[2].OpStr = op;
  BasicDataP->vecSrcA[2].OpStr = A(op);
  BasicDataP->vecSrcW[2].OprndComStr = oprndCom;
  BasicDataP->vecSrcA[2].OprndComStr = A(oprndCom);
}

// Index 0 lies outside the program and index 3 is END; the steps, run for the program at 0, cut
// START but leave both of these as loaded.
void ExpectBoundsUntouched() {
  EXPECT_EQ(BasicDataP->vecSrcW[0].WorkStr, L"X ;c");
  EXPECT_EQ(BasicDataP->vecSrcW[3].WorkStr, L" END ;c");
  EXPECT_EQ(BasicDataP->vecSrcA[0].WorkStr, "X ;c");
  EXPECT_EQ(BasicDataP->vecSrcA[3].WorkStr, " END ;c");
}

// ---- step 1: the cut outside apostrophes (wide and narrow members) ----

struct CutCase {
  const wchar_t* work;
  const wchar_t* expect;  // the same in both members
};

// The doubled apostrophe in 'IT''S' stays inside the constant, and '' closes at once, so the ';x'
// after it is cut. An unclosed constant keeps its comment. The CP932 case checks that the narrow
// member does not take the second byte of a double-byte character as a character of its own.
const CutCase kCutCases[] = {
    {L" LD GR1,A ; load", L" LD GR1,A "},
    {L"L DC 'A;B' ;c", L"L DC 'A;B' "},
    {L" DC 'IT''S' ;c", L" DC 'IT''S' "},
    {L" DC '';x", L" DC ''"},
    {L" DC 'ABC ;c", L" DC 'ABC ;c"},  // never closed: the comment stays
    {L" DC '表;' ;c", L" DC '表;' "},  // 表 is 95 5C in CP932
    {L" RET", L" RET"},
};

// START is cut as well, and the blank before its ';' stays.
TEST_F(Comments, CutOutsideApostrophesOverEveryMember) {
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(U8(c.work));
    ResetForRequest({.lang = 0, .nhRows = true});
    LoadPrg(c.work);
    EXPECT_EQ(CutCommentNW(0), 0);
    EXPECT_EQ(CutCommentNA(0), 0);
    EXPECT_EQ(BasicDataP->vecSrcW[1].WorkStr, L"P START ");
    EXPECT_EQ(BasicDataP->vecSrcA[1].WorkStr, "P START ");
    EXPECT_EQ(BasicDataP->vecSrcW[2].WorkStr, c.expect);
    EXPECT_EQ(BasicDataP->vecSrcA[2].WorkStr, A(c.expect));
    // The cut-off part is dropped, not kept as the comment.
    EXPECT_EQ(BasicDataP->vecSrcW[2].ComStr, L"");
    EXPECT_EQ(BasicDataP->vecSrcA[2].ComStr, "");
    ExpectBoundsUntouched();
  }
}

// ---- step 2: a ';' after a stray apostrophe ----

struct ApostCase {
  // op and oprndCom go into both widths; the narrow operand field must come out unchanged, so only
  // the narrow comment is listed.
  const wchar_t* op;
  const wchar_t* oprndCom;
  const wchar_t* oprndComW;  // afterwards, wide member
  const wchar_t* comW;
  const wchar_t* comA;       // narrow member: the operand text stays whole
  const char* textA;         // narrow console
  int errorsA;
};

// For JUMP and OUT the wide member splits at the ';' after the operands and keeps all of ';c;d' as
// comment. For LD and DC, whose operands here carry a quoted ';', and for an empty opcode, the
// field stays whole. RET with just ';c' is emptied by the wide member; the narrow member instead
// reports the missing operands.
const ApostCase kApostCases[] = {
    {L"JUMP", L"L'X ;c", L"L'X ", L";c", L";c", "", 0},
    {L"OUT", L"A,B ;c;d", L"A,B ", L";c;d", L";c;d", "", 0},
    {L"NOP", L"", L"", L"", L"", "", 0},
    {L"LD", L"GR1,=';' ;c", L"GR1,=';' ;c", L"", L"", "", 0},
    {L"DC", L"'A;B' ;c", L"'A;B' ;c", L"", L"", "", 0},
    {L"", L";c", L";c", L"", L"", "", 0},
    {L"RET", L";c", L"", L";c", L"", "Error: line=2: No description of operands. \n", 1},
};

// The wide member must print nothing, so the capture read after the narrow member holds the narrow
// text alone.
TEST_F(Comments, StrayApostropheOverEveryMember) {
  for (const ApostCase& c : kApostCases) {
    SCOPED_TRACE(U8(std::wstring(c.op) + L" " + c.oprndCom));
    ResetForRequest({.lang = 1, .nhRows = true});
    LoadPrg(L" line", c.op, c.oprndCom);
    plat::ConCapture cap;
    EXPECT_EQ(SearchApostForNonCharConstOPW(0), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(SearchApostForNonCharConstOPA(0), 0);
    EXPECT_EQ(cap.Text(), c.textA);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errorsA);
    EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr, c.oprndComW);
    EXPECT_EQ(BasicDataP->vecSrcW[2].ComStr, c.comW);
    EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComStr, A(c.oprndCom));
    EXPECT_EQ(BasicDataP->vecSrcA[2].ComStr, A(c.comA));
  }
}

// The narrow core answers 0 when it splits 'L'X ;c', 2 for 'L', -2 for a field of just ';', and 2
// for an index past the four loaded lines; across these calls one error is counted.
TEST_F(Comments, NarrowStrayApostropheCoreResults) {
  LoadPrg(L" line", L"JUMP", L"L'X ;c");
  plat::ConCapture cap;
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*CorrectScodeP, 2), 0);
  BasicDataP->vecSrcA[2].OprndComStr = "L";
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*CorrectScodeP, 2), 2);
  BasicDataP->vecSrcA[2].OprndComStr = ";";
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*CorrectScodeP, 2), -2);
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*CorrectScodeP, 99), 2);
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
}

// ---- step 3: the comment after an unclosed constant or literal ----

struct LiteralCase {
  // work is the line under test; the W and A pairs are each member's working text and comment
  // afterwards.
  const wchar_t* work;
  const wchar_t* workW;
  const wchar_t* comW;
  const wchar_t* workA;
  const wchar_t* comA;
};

// With one ';' after an unclosed apostrophe both members split before it. For '=';' ;x' the wide
// member keeps the line whole, while the narrow one cuts at the last ';'.
const LiteralCase kLiteralCases[] = {
    {L"GR1,A ;c", L"GR1,A ", L";c", L"GR1,A ", L";c"},
    {L"'ABC ;c", L"'ABC ", L";c", L"'ABC ", L";c"},
    // Two ';' after the last apostrophe: the wide member leaves it, the narrow one cuts
    // at the last.
    {L"'ABC ;c;d", L"'ABC ;c;d", L"", L"'ABC ;c", L";d"},
    {L"=';' ;x", L"=';' ;x", L"", L"=';' ", L";x"},
    {L"'A;B'", L"'A;B'", L"", L"'A;B'", L""},
    {L"L'X ;c", L"L'X ", L";c", L"L'X ", L";c"},
    {L"GR1,A", L"GR1,A", L"", L"GR1,A", L""},
};

// CutCommentLiteralNW and SplitCodeCommentA are the wide and narrow forms of this step; only index
// 2 and the bounds are compared.
TEST_F(Comments, CommentAfterUnclosedConstantOverEveryMember) {
  for (const LiteralCase& c : kLiteralCases) {
    SCOPED_TRACE(U8(c.work));
    ResetForRequest({.lang = 0, .nhRows = true});
    LoadPrg(c.work);
    EXPECT_EQ(CutCommentLiteralNW(0), 0);
    EXPECT_EQ(SplitCodeCommentA(0), 0);
    EXPECT_EQ(BasicDataP->vecSrcW[2].WorkStr, c.workW);
    EXPECT_EQ(BasicDataP->vecSrcW[2].ComStr, c.comW);
    EXPECT_EQ(BasicDataP->vecSrcA[2].WorkStr, A(c.workA));
    EXPECT_EQ(BasicDataP->vecSrcA[2].ComStr, A(c.comA));
    ExpectBoundsUntouched();
  }
}

// ---- step 4: NH rows ----

TEST_F(Comments, NhCutStopsAtLiteralsBeforeTheDataLinesAndAtApostrophes) {
  // Program 0 spans rows 0 to 5, with its first DC or DS at row 3. Rows before row 3 that hold a
  // literal '=' keep their comment, and so do rows with an apostrophe. Other rows, END among them,
  // are cut with the blanks before the ';' kept. Row 6, past END, stays.
  LoadNH({L"P START ;c", L" LD GR1,=5 ;c", L" LD GR1,A;c", L"X DC 'A;B' ;c", L"Y DS 1 ;c", L" END ;c",
          L"Q START ;c"});
  CorrectScodeP->StartLineList[0] = 0;
  CorrectScodeP->DefLineList[0] = 3;
  CorrectScodeP->EndLineList[0] = 5;
  EXPECT_EQ(CutCommentN(*CorrectScodeP, 0), 0);
  const char* expect[] = {"P START ", " LD GR1,=5 ;c", " LD GR1,A", "X DC 'A;B' ;c", "Y DS 1 ", " END ",
                          "Q START ;c"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(BasicDataP->ChHLine[i], expect[i]) << "row " << i;
}

// Row 0 fills all 81 bytes with 'A' and holds no NUL, so only a count can end the walk there; the
// ';c' of row 1 must survive. A call for program 7 must also return 0.
TEST_F(Comments, NhCutWalksARowWithoutItsEndByCount) {
  std::memset(BasicDataP->ChHLine[0], 'A', sizeof BasicDataP->ChHLine[0]);
  std::strcpy(BasicDataP->ChHLine[1], ";c");
  CorrectScodeP->StartLineList[0] = 0;
  CorrectScodeP->DefLineList[0] = 0;
  CorrectScodeP->EndLineList[0] = 0;
  CutCommentN(*CorrectScodeP, 0);
  EXPECT_STREQ(BasicDataP->ChHLine[1], ";c");
  EXPECT_EQ(CutCommentN(*CorrectScodeP, 7), 0);
}

// Program 1 starts at row 2 while its DefLine is still 0; the cut begins at the START row, so rows
// 0 and 1 keep their comments.
TEST_F(Comments, NhCutNeverReachesRowsBeforeTheStartRow) {
  LoadNH({L"X ;c", L"Y ;c", L"P START ;c", L" END ;c"});
  CorrectScodeP->StartLineList[1] = 2;
  CorrectScodeP->DefLineList[1] = 0;  // not yet lowered to a DC or DS line
  CorrectScodeP->EndLineList[1] = 3;
  CutCommentN(*CorrectScodeP, 1);
  EXPECT_STREQ(BasicDataP->ChHLine[0], "X ;c");
  EXPECT_STREQ(BasicDataP->ChHLine[1], "Y ;c");
  EXPECT_STREQ(BasicDataP->ChHLine[2], "P START ");
  EXPECT_STREQ(BasicDataP->ChHLine[3], " END ");
}

// ---- helpers of the operand trimming ----

struct HelperCase {
  const wchar_t* text;
  const wchar_t* cut;    // CutSemicolon
  const wchar_t* cutAt;  // CutAtSemicolon
};

// CutSemicolon drops from the first ';' outside a closed quote and keeps what comes before it.
// CutAtSemicolon cuts at the first ';' wherever it stands: ''A;B'' gives ''A' and '';';x;y' gives
// '''. An unclosed quote protects nothing, and empty text stays empty.
const HelperCase kHelperCases[] = {
    {L"A,B;c", L"A,B", L"A,B"},
    {L"'A;B' ;c", L"'A;B' ", L"'A"},
    {L"'A;B'", L"'A;B'", L"'A"},
    {L"';';x;y", L"';'", L"'"},
    {L"'ABC ;x", L"'ABC ", L"'ABC "},
    {L"A,B", L"A,B", L"A,B"},
    {L"", L"", L""},
};

// Each narrow helper must match its wide form after both texts are turned into CP932.
TEST_F(Comments, SemicolonHelpersOverEveryMember) {
  for (const HelperCase& c : kHelperCases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(CutSemicolonW(c.text), c.cut);
    EXPECT_EQ(CutSemicolonA(A(c.text)), A(c.cut));
    EXPECT_EQ(CutAtSemicolonW(c.text), c.cutAt);
    EXPECT_EQ(CutAtSemicolonA(A(c.text)), A(c.cutAt));
  }
}

}  // namespace
