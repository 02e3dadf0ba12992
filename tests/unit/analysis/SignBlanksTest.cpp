/*
 * Tests the passes that deal with blanks after a sign. edit30cNW and edit30cNACS close up blanks
 * between = and a following +, -, or #, and report a blank that is still left after =+, =- or =#.
 * edit50NW and edit50NACS report a blank after a bare +, -, or # and leave the text as it is.
 * EditLiteralN edits the NH row in place and reports nothing. Each case is loaded as START, the
 * case line, then END. The wide members print a report and also store one message record; the
 * narrow members only print it.
 */
#include <gtest/gtest.h>

#include <string>

#include "OprndKit.h"
#include "analysis/SignBlanks.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace oprndtest;

namespace {

using SignBlanks = Fixture;

// Picks the pass a case runs: kLiteral runs the =-sign pass (edit30c*) and kSign runs the
// bare-sign pass (edit50*).
enum Step { kLiteral, kSign };

// These are the texts that follow the head and the quoted working text. For literals, the NW and
// NA wording differs (right side against left side). For signs, only the NW texts break the line
// after the first sentence.
#define LIT_EN_NW L": There is a space just after =+, =-, or =#. Remove off the space at the right side of the literal figure. \n"
#define LIT_EN_NA L": There is a space just after =+, =-, or =#. Remove off the space at the left side of the literal figure.\n"
#define LIT_JA L": =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。\n"
#define SIGN_EN_NW L": There is a space just after +, -, or #. \nRemove off the space at the left side of the figure.\n"
#define SIGN_EN_NA L": There is a space just after +, -, or #. Remove off the space at the left side of the figure.\n"
#define SIGN_JA_NW L": +, -, # 記号の直後に空白がある。\n記号の直後、数字の直前にある空白を取り除くこと。\n"
#define SIGN_JA_NA L": +, -, # 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。\n"

// The operand text of line 2 (index 1) of a program; the NH row is the same text after
// " LD ". A report prints the head, the quoted working text, then the column's text.
struct Case {
  const char* name;
  Step step;
  int lang;
  const wchar_t* text;
  const wchar_t* workAfter;  // NW and NACS alike
  const wchar_t* msgNW;      // nullptr: no report
  // In every case this is null exactly when msgNW is null, so one expected result and one error
  // count serve both families.
  const wchar_t* msgNA;
  const wchar_t* nhAfter;    // the NH row after EditLiteralN
};

// Example of "closed up, then found": "GR1,= + 5" first loses the blank between = and +, giving
// "GR1,=+ 5"; then the blank after =+ is found, so the text changes and is also reported. In NH,
// the sign cases lose blanks after a sign, a tab or a comma, but not inside apostrophes. A comment
// after ';' is cut, keeping the blank before it. A run of two blanks loses only one.
const Case kCases[] = {
    {"blanks after = close up", kLiteral, 1, L"GR1,= +5", L"GR1,=+5", nullptr, nullptr, L" LD GR1,= +5"},
    {"blank after =+", kLiteral, 1, L"GR1,=+ 5", L"GR1,=+ 5", LIT_EN_NW, LIT_EN_NA, L" LD GR1,=+ 5"},
    {"closed up, then found", kLiteral, 1, L"GR1,= + 5", L"GR1,=+ 5", LIT_EN_NW, LIT_EN_NA, L" LD GR1,= + 5"},
    {"tab after =#, Japanese", kLiteral, 0, L"GR1,=\t#\t12", L"GR1,=#\t12", LIT_JA, LIT_JA, L" LD GR1,=\t#\t12"},
    {"= with only blanks behind goes", kLiteral, 1, L"GR1,=  \t", L"GR1,", nullptr, nullptr, L" LD GR1,=  \t"},
    {"apostrophe before = passes", kLiteral, 1, L"'=+ A'", L"'=+ A'", nullptr, nullptr, L" LD '=+ A'"},
    {"=+ inside the literal's constant is a character", kLiteral, 1, L"GR1,='=+ X'", L"GR1,='=+ X'", nullptr,
     nullptr, L" LD GR1,='=+ X'"},
    {"blank after -", kSign, 1, L"GR1,- 1", L"GR1,- 1", SIGN_EN_NW, SIGN_EN_NA, L" LD GR1,-1"},
    {"tab after -", kSign, 1, L"GR1,-\t1", L"GR1,-\t1", SIGN_EN_NW, SIGN_EN_NA, L" LD GR1,-1"},
    {"no blank after -", kSign, 1, L"GR1,-1", L"GR1,-1", nullptr, nullptr, L" LD GR1,-1"},
    {"# 00FF, Japanese", kSign, 0, L"GR1,# 00FF", L"GR1,# 00FF", SIGN_JA_NW, SIGN_JA_NA, L" LD GR1,# 00FF"},
    {"#00FF", kSign, 1, L"GR1,#00FF", L"GR1,#00FF", nullptr, nullptr, L" LD GR1,#00FF"},
    {"constant alone", kSign, 1, L"'+ A'", L"'+ A'", nullptr, nullptr, L" LD '+ A'"},
    {"sign inside a constant behind a good sign", kSign, 1, L"-1,'A+ B'", L"-1,'A+ B'", nullptr, nullptr,
     L" LD -1,'A+ B'"},
    {"attached comment is searched", kSign, 1, L"GR1,-1 ; a+ b", L"GR1,-1 ; a+ b", SIGN_EN_NW, SIGN_EN_NA,
     L" LD GR1,-1 "},
    {"+ then two blanks", kSign, 1, L"GR1,+  1", L"GR1,+  1", SIGN_EN_NW, SIGN_EN_NA, L" LD GR1,+ 1"},
    {"blank after a comma", kSign, 1, L"GR1, A", L"GR1, A", nullptr, nullptr, L" LD GR1,A"},
    {"blank before and after a comma", kSign, 1, L"GR1 ,\tA", L"GR1 ,\tA", nullptr, nullptr, L" LD GR1 ,A"},
    {"blanks in a constant stay", kSign, 1, L"'A, B', C", L"'A, B', C", nullptr, nullptr, L" LD 'A, B',C"},
    {"semicolon in a constant stays", kSign, 1, L"'A;B' ; c", L"'A;B' ; c", nullptr, nullptr, L" LD 'A;B' "},
    {"blanks after = are the literal's", kSign, 1, L"GR1, =+ 5", L"GR1, =+ 5", SIGN_EN_NW, SIGN_EN_NA,
     L" LD GR1,=+ 5"},
};

std::wstring Head(int lang) { return lang != 0 ? L"Error : line 2: " : L"エラー： 2 行目： "; }

TEST_F(SignBlanks, EveryMemberOverOneTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The working text after the pass, in double quotes with one blank on each side. It serves as
    // the console subject and as the record's Subject alike.
    std::wstring quoted = std::wstring(L" \"") + c.workAfter + L"\" ";
    // NW and NACS: the step over lines START, the case, END.
    for (bool wide : {true, false}) {
      SCOPED_TRACE(wide ? "NW" : "NACS");
      ResetForRequest({.lang = c.lang, .nhRows = true});
      // The END line carries "=+ X", which would be a fault if it were checked. The wide branch
      // expects it unchanged, which shows that the pass stops before END.
      Load({{L"START", L"", L"", L""}, {L"LD", c.text, c.text, L""}, {L"END", L"", L"=+ X", L""}}, 0, 2);
      plat::ConCapture cap;
      // Each member returns -1 when it prints a report and 0 otherwise.
      int r = c.step == kLiteral ? (wide ? edit30cNW(0) : edit30cNACS(0)) : (wide ? edit50NW(0) : edit50NACS(0));
      const wchar_t* msg = wide ? c.msgNW : c.msgNA;
      EXPECT_EQ(r, msg != nullptr ? -1 : 0);
      EXPECT_EQ(cap.Text(), msg != nullptr ? U8(Head(c.lang) + quoted + msg) : "");
      // A report adds exactly one error to CorrectScode.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, msg != nullptr ? 1 : 0);
      if (wide) {
        EXPECT_EQ(BasicDataP->vecSrcW[1].WorkStr.str(), c.workAfter);
        EXPECT_EQ(BasicDataP->vecSrcW[2].WorkStr.str(), L"=+ X");
        // This is an ASSERT so that Records[0] is never read when no record was stored.
        ASSERT_EQ(MsgStoreP->Records.size(), msg != nullptr ? 1u : 0u);
        if (msg != nullptr) {
          const TMsgRecW& rec = MsgStoreP->Records[0];
          EXPECT_EQ(rec.Kind, 100);
          EXPECT_EQ(rec.Line, 1);
          EXPECT_EQ(rec.Subject, quoted);
          EXPECT_EQ(rec.Head, c.lang != 0 ? L"Error: " : L"エラー： ");
          // The replay shows what followed the head, line by line.
          EXPECT_EQ(Replay(), U8(quoted + msg + L"\n"));
        }
      } else {
        // The narrow store is compared with A() of the wide expectation. The narrow members store
        // no message record.
        EXPECT_EQ(BasicDataP->vecSrcA[1].WorkStr.str(), A(c.workAfter));
        EXPECT_TRUE(MsgStoreP->Records.empty());
      }
    }
    // NH: the row of the case, edited in place, reporting nothing.
    ResetForRequest({.lang = c.lang, .nhRows = true});
    LoadNH({L"P START", std::wstring(L" LD ") + c.text, L" END"}, 0, 2, 2);
    plat::ConCapture cap;
    // EditLiteralN returns 0 and prints nothing, even for the cases where the wide members report.
    EXPECT_EQ(EditLiteralN(*CorrectScodeP, 0), 0);
    EXPECT_EQ(NhRow(1), c.nhAfter);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
}

TEST_F(SignBlanks, OnlyTheFirstFaultyLineIsReportedAndTheEndLineNeverLooked) {
  for (bool wide : {true, false}) {
    ResetForRequest({.lang = 1, .nhRows = true});
    Load({{L"START", L"", L"", L""},
          {L"LD", L"", L"GR1,= 5", L""},
          {L"LD", L"", L"GR1,=- 5", L""},
          {L"LD", L"", L"GR2,= - 7", L""},
          {L"END", L"", L"=- 1", L""}},
         0, 4);
    plat::ConCapture cap;
    EXPECT_EQ(wide ? edit30cNW(0) : edit30cNACS(0), -1);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
    std::string out = cap.Text();
    EXPECT_NE(out.find("line 3:"), std::string::npos);
    EXPECT_EQ(out.find("line 4:"), std::string::npos);
    // Lines before the fault were closed up; the line after it was not reached.
    if (wide) {
      EXPECT_EQ(BasicDataP->vecSrcW[1].WorkStr.str(), L"GR1,=5");
      EXPECT_EQ(BasicDataP->vecSrcW[3].WorkStr.str(), L"GR2,= - 7");
    } else {
      EXPECT_EQ(BasicDataP->vecSrcA[1].WorkStr.str(), "GR1,=5");
      EXPECT_EQ(BasicDataP->vecSrcA[3].WorkStr.str(), "GR2,= - 7");
    }

    ResetForRequest({.lang = 1, .nhRows = true});
    // RET has no operand and END's "- 1" is not examined, so the sign pass finds nothing at all.
    Load({{L"START", L"", L"", L""}, {L"RET", L"", L"", L""}, {L"END", L"", L"- 1", L""}}, 0, 2);
    cap.Reset();
    EXPECT_EQ(wide ? edit50NW(0) : edit50NACS(0), 0);
    EXPECT_EQ(cap.Text(), "");
    // A program that does not exist is nothing to check.
    EXPECT_EQ(wide ? edit50NW(3) : edit50NACS(-1), 0);
  }
}

// The program is rows 1 to 3. The labelled rows outside it keep the blank after their comma. Each
// run of EditLiteralN drops one blank from "+  1", so two runs give "+1".
TEST_F(SignBlanks, NhEditsOnlyTheProgramRowsAndASecondRunDropsOneMoreBlank) {
  LoadNH({L"X LD GR1, A", L"P START", L" ADDA GR1,+  1", L" END", L"Y LD GR1, A"}, 1, 3, 3);
  EXPECT_EQ(EditLiteralN(*CorrectScodeP, 0), 0);
  EXPECT_EQ(NhRow(2), L" ADDA GR1,+ 1");
  EXPECT_EQ(NhRow(0), L"X LD GR1, A");
  EXPECT_EQ(NhRow(4), L"Y LD GR1, A");
  EditLiteralN(*CorrectScodeP, 0);
  EXPECT_EQ(NhRow(2), L" ADDA GR1,+1");
  // Bounds of a seventh program do not exist.
  EXPECT_EQ(EditLiteralN(*CorrectScodeP, 6), 0);
}

TEST_F(SignBlanks, NhFullRowIsWalkedByItsLength) {
  std::wstring row = L" LD GR1," + std::wstring(72, L'A');  // 80 characters
  LoadNH({L"P START", row, L" END"}, 0, 2, 2);
  BasicDataP->ChHLine[1][80] = 'Z';  // no terminator inside the row's room
  EditLiteralN(*CorrectScodeP, 0);
  // Only the 80 characters of the row are compared. The row has no sign or comma blank to drop, so
  // it must stay exactly as loaded; the 'Z' written after it lies outside the comparison.
  EXPECT_EQ(std::string(BasicDataP->ChHLine[1], 80), A(row));
}

}  // namespace
