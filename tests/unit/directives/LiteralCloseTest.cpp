/*
 * Drives the checks of character-constant literals over the wide pass (CkStrConstLiteralNW, shared
 * by NaW, NWW and WP) and the narrow one (CkStrConstLiteralNA10CS). It also tests the
 * closing-apostrophe judge IsStrConstClosedGL10 and the search DetStrConstGL10, each on a wstring
 * and a string, and lit::CodeLength. Every case resets the shared state with ResetForRequest,
 * loads START, one line and END through LoadPrg, and captures the console with plat::ConCapture.
 * The test then compares the printed text, ErrorKazu, the tidied operand text and the MsgStore
 * records. The wide pass stores records that Replay turns back into the printed text; the narrow
 * pass stores none.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "LiteralTestKit.h"
#include "directives/Literal.h"
#include "directives/DcCharConst.h"
#include "directives/Ds.h"
#include "directives/Literal.h"
#include "directives/LiteralCore.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace littest;

namespace {

using LiteralClose = Fixture;

// Quotes a text with one blank on each side, the way the reports do. For example, Q(L"AB") is L"
// \"AB\" ".
std::wstring Q(const std::wstring& s) { return L" \"" + s + L"\" "; }

// The two reports of an unclosed literal on line 2, quoting the text q.
std::wstring WideReports(int lang, const std::wstring& q) {
  if (lang != 0) {
    return L"Error : line 2: " + Q(q) +
           L": \nA character constant is not correctly closed. \n"
           L"The both ends of the constant must be enclosed by a pair of apostrophes. \n"
           L"Good Example 1.:  'ABC' \nGood Example 2.:  'ABC '' 123'\n"
           L"Note: An apostrophye (') must be written twice consecutively in a character constant. \n"
           L"Spec. of CASL2: 2.3 (4)\n\n"
           L"Error : line 2: " + Q(q) + L": A literal charcter constant is not correctly closed.\n"
           L"Good Example 1.:  ='Ruby' \nGood Example 2.:  ='Ruby '' 123'\n";
  }
  return L"エラー： 2 行目： \n" + Q(q) +
         L": 文字定数が正しく閉じていない。 \n文字定数は文字列の両側をアポストロフィで囲む。\n"
         L"例１． :　'ABC'  （正）\n例２． :  'ABC '' 123'  （正）\n"
         L"文字定数の中のアポストロフィ（'）は、二個続けて書く。\nCASL2の仕様：２．３　（４）\n\n"
         L"エラー： 2 行目： " + Q(q) + L": \n正例１．：　='Ruby' \n正例２．：  ='Ruby '' 123'\n";
}

// The narrow pass words the same pair with fewer line breaks and heads its second report "Error:
// line=2:".
std::wstring NarrowReports(int lang, const std::wstring& q) {
  if (lang != 0) {
    return L"Error : line 2: " + Q(q) +
           L": A character constant is not correctly closed. The both ends of the constant must be enclosed by a "
           L"pair of apostrophes.\nGood Example 1.:  'ABC' \nGood Example 2.:  'ABC '' 123'\n"
           L"Note: An apostrophye (') must be written twice consecutively in a character constant. "
           L"Spec. of CASL2: 2.3 (4)\n"
           L"Error: line=2: " + Q(q) + L": A literal charcter constant is not correctly closed.\n"
           L"Example 1.:  ='Ruby' \nExample 2.:  ='Ruby '' 123'\n";
  }
  return L"エラー： 2 行目： " + Q(q) +
         L": 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。\n"
         L"例１． :　'ABC'  （正）\n例２． :  'ABC '' 123'  （正）\n"
         L"文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）\n"
         L"エラー：　line=2: " + Q(q) + L": リテラル文字定数が正しく閉じていない。\n"
         L"例１．：　='Ruby' \n例２．：  ='Ruby '' 123'\n";
}

// The pass of the wide engines (NaW, NWW, WP share it) and of the narrow ones (AP, NA)
// over START, the line, END.
struct CloseCase {
  // The opcode of the loaded line; `text` is its operand-and-comment field as loaded.
  const wchar_t* op;
  const wchar_t* text;
  const wchar_t* afterW;  // the operand-and-comment text afterwards
  const wchar_t* afterA;  // nullptr: as the wide one
  const wchar_t* quoted;  // the text an unclosed literal's reports quote; nullptr: closed
};

// The tidy drops blanks around commas and after "=" unless a character constant follows. "A=  B,=
// 5" keeps "= 5" in the wide form, while the narrow form gives "=5". A comment after ';' is
// dropped, but the blank before it stays: "GR1,GR2 ;note" becomes "GR1,GR2 ". A DC line is left
// untouched.
const CloseCase kCases[] = {
    {L"LD", L"GR1,='ABC'", L"GR1,='ABC'", nullptr, nullptr},
    {L"LD", L"GR1,='ABC',GR2", L"GR1,='ABC',GR2", nullptr, nullptr},
    {L"LD", L"GR1,='A'  ", L"GR1,='A'  ", nullptr, nullptr},
    {L"LD", L"GR1,='AB''C'", L"GR1,='AB''C'", nullptr, nullptr},
    {L"LD", L"GR1,='ABC", L"GR1,='ABC", nullptr, L"GR1,='ABC"},
    {L"LD", L"GR1,='ABC' X", L"GR1,='ABC' X", nullptr, L"GR1,='ABC' X"},
    {L"LD", L"GR1,= 'AB", L"GR1,='AB", nullptr, L"GR1,='AB"},
    // The tidy form the split expects, literal or not.
    {L"LD", L"GR1 , GR2", L"GR1,GR2", nullptr, nullptr},
    {L"LD", L"GR1,  \tGR2", L"GR1,GR2", nullptr, nullptr},
    {L"LD", L"GR1 ,= 'A'", L"GR1,='A'", nullptr, nullptr},
    {L"LD", L"A=  B,= 5", L"A=B,= 5", L"A=B,=5", nullptr},
    // The blanks of a character constant are its characters, "=" or not before them.
    {L"LAD", L"GR3,=') = '", L"GR3,=') = '", nullptr, nullptr},
    {L"LAD", L"GR3,='= '", L"GR3,='= '", nullptr, nullptr},
    {L"LAD", L"GR3,='FIB(0) = 0'", L"GR3,='FIB(0) = 0'", nullptr, nullptr},
    {L"LAD", L"GR3,='A''= B'", L"GR3,='A''= B'", nullptr, nullptr},
    {L"LAD", L"GR3,='ソ= 表= '", L"GR3,='ソ= 表= '", nullptr, nullptr},
    {L"LD", L"A=  B,= 'X = Y'", L"A=B,= 'X = Y'", L"A=B,='X = Y'", nullptr},
    {L"LD", L"GR1,='= ' X", L"GR1,='= ' X", nullptr, L"GR1,='= ' X"},
    {L"RET", L"", L"", nullptr, nullptr},
    // The comment is not read, nor kept.
    {L"LD", L"GR1,GR2 ;note", L"GR1,GR2 ", nullptr, nullptr},
    {L"LD", L"GR1,='A' ;x", L"GR1,='A' ", nullptr, nullptr},
    {L"LD", L"GR1,X ;A='B", L"GR1,X ", nullptr, nullptr},
    {L"LD", L"GR1,='A;B' ;x", L"GR1,='A;B' ", nullptr, nullptr},
    // A DC line keeps its text as it is.
    {L"DC", L" 'A' , = B ;c", L" 'A' , = B ;c", nullptr, nullptr},
};

TEST_F(LiteralClose, OneTableOverBothMembers) {
  for (const CloseCase& c : kCases) {
    SCOPED_TRACE(U8(c.text));
    for (int lang : {1, 0}) {
      for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        ResetForRequest({.lang = lang, .nhRows = true});
        LoadPrg({{c.op, c.text}});
        plat::ConCapture cap;
        // Both passes return 0 even when the literal is unclosed; the outcome shows only in the
        // texts and counts.
        const int r = wide ? CkStrConstLiteralNW(*CorrectScodeP, 0) : CkStrConstLiteralNA10CS(0);
        EXPECT_EQ(r, 0);
        // The narrow pass uses afterA when it is given, and the wide text otherwise.
        const std::wstring after = wide || c.afterA == nullptr ? c.afterW : c.afterA;
        if (c.quoted == nullptr) {
          EXPECT_EQ(cap.Text(), "");
          EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
        } else {
          EXPECT_EQ(cap.Text(), U8(wide ? WideReports(lang, c.quoted) : NarrowReports(lang, c.quoted)));
          // Two errors for one literal.
          EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
        }
        if (wide) {
          EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), after);
          // An unclosed literal gives exactly two records. The first has kind 100, line index 1, a
          // language head, and the same quoted subject as the second.
          ASSERT_EQ(MsgStoreP->Records.size(), c.quoted != nullptr ? 2u : 0u);
          if (c.quoted != nullptr) {
            const TMsgRecW& notClosed = MsgStoreP->Records[0];
            EXPECT_EQ(notClosed.Kind, 100);
            EXPECT_EQ(notClosed.Line, 1);
            EXPECT_EQ(notClosed.Head, lang != 0 ? L"Error: " : L"エラー： ");
            EXPECT_EQ(notClosed.Subject, Q(c.quoted));
            EXPECT_EQ(MsgStoreP->Records[1].Subject, Q(c.quoted));
            // The records hold the printed lines.
            EXPECT_EQ(Replay(), cap.Text() + "\n");
          }
        } else {
          // The narrow record is compared with `after` narrowed through A(), and no message
          // records are expected.
          EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), A(after));
          EXPECT_TRUE(MsgStoreP->Records.empty());
        }
      }
    }
  }
}

// The front of the store is the START line and the back the END line. Only the START line's field
// is tidied, from "A , B" to "A,B".
TEST_F(LiteralClose, TheStartLineIsTidiedAndTheEndLineNot) {
  for (bool wide : {true, false}) {
    ResetForRequest({.lang = 1, .nhRows = true});
    LoadPrg({{L"LD", L"GR1 , GR2"}});
    BasicDataP->vecSrcW.front().OprndComStr = L"A , B";
    BasicDataP->vecSrcA.front().OprndComStr = "A , B";
    BasicDataP->vecSrcW.back().OprndComStr = L"A , B";
    BasicDataP->vecSrcA.back().OprndComStr = "A , B";
    wide ? CkStrConstLiteralNW(*CorrectScodeP, 0) : CkStrConstLiteralNA10CS(0);
    if (wide) {
      EXPECT_EQ(BasicDataP->vecSrcW.front().OprndComStr.str(), L"A,B");
      EXPECT_EQ(BasicDataP->vecSrcW.back().OprndComStr.str(), L"A , B");
    } else {
      EXPECT_EQ(BasicDataP->vecSrcA.front().OprndComStr.str(), "A,B");
      EXPECT_EQ(BasicDataP->vecSrcA.back().OprndComStr.str(), "A , B");
    }
    // A program that does not exist is nothing to check.
    EXPECT_EQ(wide ? CkStrConstLiteralNW(*CorrectScodeP, 3) : CkStrConstLiteralNA10CS(-1), 0);
  }
}

// `pos` is the index handed in as the closing apostrophe; `posAfter` is where the judge leaves it.
struct JudgeCase {
  const wchar_t* text;
  int pos;
  int result;
  int posAfter;
};

// The result code depends on what follows the apostrophe and moves pos past any blanks. "'A'  ,B"
// gives 40 with pos 5 at the comma, and "'A'   " gives 60 with pos 6 at the end. "'A'  X" gives -1
// with pos 5 at X. A pos of 3 or 99 beyond "'AB" gives -1 and leaves pos unchanged. "X'" at pos 0
// gives 0.
const JudgeCase kJudgeCases[] = {
    {L"'ABC'", 4, 10, 4},   {L"'A',B", 2, 20, 2},    {L"'A';c", 2, 30, 2},    {L"'A'  ,B", 2, 40, 5},
    {L"'A' \t;c", 2, 50, 5}, {L"'A'   ", 2, 60, 6},   {L"X'", 0, 0, 0},        {L"'A'  X", 2, -1, 5},
    {L"'AB", 3, -1, 3},     {L"'AB", 99, -1, 99},
};

TEST_F(LiteralClose, WhatFollowsTheClosingApostropheOverBothForms) {
  for (const JudgeCase& c : kJudgeCases) {
    SCOPED_TRACE(U8(c.text));
    ResetForRequest({.lang = 1, .nhRows = true});
    int pos = c.pos;
    const std::wstring w = c.text;
    plat::ConCapture cap;
    // Both forms must agree on the result and on pos. Only the wide form stores a record for a -1
    // result, and its eighth text line is empty.
    EXPECT_EQ(IsStrConstClosedGL10(*CorrectScodeP, 1, pos, &w), c.result);
    EXPECT_EQ(pos, c.posAfter);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.result < 0 ? 1 : 0);
    EXPECT_EQ(MsgStoreP->Records.size(), c.result < 0 ? 1u : 0u);
    if (c.result < 0) {
      EXPECT_EQ(MsgStoreP->Records[0].Text[7], L"");
    }

    ResetForRequest({.lang = 1, .nhRows = true});
    pos = c.pos;
    const std::string a = A(c.text);
    cap.Reset();
    EXPECT_EQ(IsStrConstClosedGL10(*CorrectScodeP, 1, pos, &a), c.result);
    EXPECT_EQ(pos, c.posAfter);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.result < 0 ? 1 : 0);
    EXPECT_TRUE(MsgStoreP->Records.empty());
  }
}

TEST_F(LiteralClose, FindingTheClosingApostropheAndTheInternalFaults) {
  for (bool wide : {true, false}) {
    ResetForRequest({.lang = 1, .nhRows = true});
    const std::wstring w = L"'AB''C'X";
    const std::string a = A(w);
    int pos = 0;
    plat::ConCapture cap;
    // From the opening apostrophe of "'AB''C'X", the search skips the doubled apostrophe and stops
    // at index 6, the closing one.
    wide ? DetStrConstGL10(*CorrectScodeP, pos, &w) : DetStrConstGL10(*CorrectScodeP, pos, &a);
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(cap.Text(), "");
    // Not handed an apostrophe: reported, and the search goes on from there.
    pos = 1;
    // Starting on 'A' is reported as a program error with a kind 4444 record, but no user error is
    // counted, and the search still ends at 6.
    wide ? DetStrConstGL10(*CorrectScodeP, pos, &w) : DetStrConstGL10(*CorrectScodeP, pos, &a);
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(cap.Text(), wide ? U8(L"Prg Error: 文字列定数開始位置0x27の引き渡しではない。A で引き渡された。\n")
                               : U8(L"Prg Error: 文字列定数：開始位置0x27の引き渡しではない。0x27 以外で引き渡された。\n"));
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
    EXPECT_EQ(MsgStoreP->Records[0].Head, L"");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    // No text at all.
    cap.Reset();
    MsgStoreP->Clear();
    pos = 0;
    // A null text gives -99 in both forms. The wide form only stores the record, while the narrow
    // form prints it.
    EXPECT_EQ(wide ? IsStrConstClosedGL10(*CorrectScodeP, 1, pos, static_cast<const std::wstring*>(nullptr))
                   : IsStrConstClosedGL10(*CorrectScodeP, 1, pos, static_cast<const std::string*>(nullptr)),
              -99);
    if (wide) {
      EXPECT_EQ(cap.Text(), "");
      ASSERT_EQ(MsgStoreP->Records.size(), 1u);
      EXPECT_EQ(MsgStoreP->Records[0].Text[0], L"Prg. Error: NULL==wchH, []");
      EXPECT_EQ(MsgStoreP->Records[0].Text[1].rfind(L"nr=", 0), 0u);
    } else {
      EXPECT_EQ(cap.Text().rfind("Prg. Error: NULL==chH, []\nnr=", 0), 0u);
    }
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
}

}  // namespace

// Where the code of an operand text ends: at the first ';' outside apostrophes, at the
// last ';' after the last apostrophe of an unclosed constant, else at the end, whatever
// apostrophes a text without ';' holds.
TEST(LiteralCode, EndsWhereTheCommentBegins) {
  // `code` is the length of the text before its comment.
  struct Case {
    const wchar_t* text;
    size_t code;
  } cases[] = {
      {L"", 0},
      {L"GR1,=5", 6},
      {L"GR1,='AB'", 9},
      {L"GR1,='A''B", 10},
      {L"'", 1},
      {L"GR1,=5 ; c", 7},
      {L";", 0},
      {L"='A;B'", 6},
      {L"='A;B' ;c", 7},
      {L"='A''B;C' ;c", 10},
      {L"='AB ;c", 5},
      {L"='A;B ;c", 6},
      {L"='A' ; 'B", 5},
      {L"';'';'", 6},
  };
  // Examples: "='A;B ;c" is unclosed, so the code ends at the ';' at index 6, after the last
  // apostrophe. "='A' ; 'B" ends at the first ';' outside apostrophes (index 5). "';'';'" has no
  // ';' outside apostrophes and keeps all 6 characters.
  for (const Case& c : cases) {
    EXPECT_EQ(lit::CodeLength(std::wstring_view(c.text)), c.code) << testing::PrintToString(std::wstring(c.text));
    // The narrow copy takes each wide character as one char. This gives the same text because
    // every case here is ASCII.
    const std::string narrow(c.text, c.text + std::wcslen(c.text));
    EXPECT_EQ(lit::CodeLength(std::string_view(narrow)), c.code) << narrow;
  }
}
