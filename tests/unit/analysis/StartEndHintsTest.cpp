/*
 * Tests the hints given when START or END sits beside a glued semicolon or a full-width blank.
 * CkEnd_LR_W, CkEnd_LR_A and CkEnd_LR_N cover END, and CkSTART_LR_N covers START in NH.
 * DetSTARTatZenKakuSpace and DetENDatZenKakuSpace give NH's own wording for a full-width blank.
 * Each case loads working texts into one family, captures the console, and checks the text, the
 * result and EngineData's error count. Only the first line with a cause is explained. A keyword
 * inside a constant, a comment or a longer word, or one used as a label or operand, yields
 * nothing.
 */
#include "analysis/StartEndHints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartEndFixture.h"

namespace {

using namespace setest;

class StartEndHints : public Fixture {};

// ---- keyword forms: CkEnd_LR_W (NaW, NWW, WP), CkEnd_LR_A (AP, NA), CkEnd_LR_N
// and, for START, CkSTART_LR_N (NH) ----

struct Column {
  const char* text;  // nullptr: the family has no member for this keyword
  // The wide and narrow members return -1 when they give a hint. The NH member returns 0 even when
  // it prints one.
  int result;
};

struct FormCase {
  const char* name;
  int lang;
  bool start;  // START (NH only) or END
  std::vector<std::string> lines;
  // Indexed by Fam: kW, kA, then kN.
  Column c[3];
};

// This is the shared head of the Japanese glued-semicolon hint; each case appends its spec
// reference. NH puts a line break before the reference.
#define END_SEMI_JA                                                                       \
  "エラー： 1 行目： END の文字はある。けれども、  END の右に１個以上の空白が必要です。 " \
  "' END;'はエラー、' END' または 'END 'と記述する。 "
// The English texts of these cases have no error head or line number, unlike the Japanese ones.
#define END_RIGHT_EN                                                                                     \
  " There is a 2-byte space at the right side of END instruction. The 2-byte space is not allowed for use " \
  "in CASL2. It should be replaced with a 1-byte space, or deleted. "
#define END_LEFT_EN                                                                                     \
  " There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use " \
  "in CASL2. It should be replaced with a 1-byte space, or deleted. "

const FormCase kForms[] = {
    {"full-width blanks on both sides: the right side wins",
     0,
     false,
     {"A START", " NOP ; END;", " LD GR1,ENDX", "　END　"},
     {{"エラー： 4 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　", -1},
      {"エラー： 4 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　", -1},
      {"エラー： 4 行目： END の文字はある。けれども、  ENDの右に全角の空白がある。 全角の空白文字は使えない。　", 0}}},
    {"the first line with a cause is explained",
     1,
     false,
     {" END;", "　END"},
     {{" A space is expected at the right side of END instruction. (Spce. 2.1 (4) in a case of Without operand. ", -1},
      {" A space is expected at the right side of END instruction. (Spce. 2.1 (4) in a case of Without operand. ", -1},
      {" A space is expected at the right side of END instruction. \nSpce. 2.1 (4) in a case of Without operand. \n",
       0}}},
    {"glued semicolon, Japanese",
     0,
     false,
     {" END;"},
     {{END_SEMI_JA " （２．１　言語の仕様（４）　オペランドのない命令の場合） ", -1},
      {END_SEMI_JA " （２．１　言語の仕様（４）　オペランドのない命令の場合） ", -1},
      {END_SEMI_JA "\n （２．１　言語の仕様（４）　オペランドのない命令の場合） \n", 0}}},
    {"left side",
     1,
     false,
     {"　END ; closing"},
     {{END_LEFT_EN, -1}, {END_LEFT_EN, -1}, {END_LEFT_EN, 0}}},
    {"no cause: no blank before, a tab, a constant, a comment",
     1,
     false,
     {"END;", "\tEND;", " DC 'A END;'", " NOP ;　END", " DC 'X　END　'"},
     {{"", 0}, {"", 0}, {"", 0}}},
    {"a trail byte and @ are no full-width blank",
     1,
     false,
     {" LD GR1,＝@END", " LD GR1,A@END"},
     {{"", 0}, {"", 0}, {"", 0}}},
    {"END inside a longer word",
     1,
     false,
     {" JUMP　ENDLP", " JUMP SEND　"},
     {{"", 0}, {"", 0}, {"", 0}}},
    {"END as a label or an operand: no cause",
     1,
     false,
     {"END　RET", " JPL END;", " JPL END　", "X JPL　END"},
     {{"", 0}, {"", 0}, {"", 0}}},
    {"START as a label or an operand: no cause",
     1,
     true,
     {"START　LD GR1,A", " JUMP START;", " LAD GR1,START　"},
     {{nullptr, 0}, {nullptr, 0}, {"", 0}}},
    {"START with a glued semicolon",
     0,
     true,
     {"PRG START;"},
     {{nullptr, 0},
      {nullptr, 0},
      {"エラー： 1 行目： START の文字はある。けれども、  START の右に１個以上の空白が必要です。 "
       "（４．２　言語の仕様（４）オペランドなしの命令の場合） ",
       0}}},
    {"START right side",
     1,
     true,
     {"PRG START　"},
     {{nullptr, 0},
      {nullptr, 0},
      {" There is a 2-byte space at the right side of START instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. ",
       0}}},
    {"START left side",
     0,
     true,
     {"PRG　START"},
     {{nullptr, 0},
      {nullptr, 0},
      {"エラー： 1 行目： START の文字はある。けれども、  START の左に全角の空白がある。 全角の空白文字は使えない。　",
       0}}},
};

TEST_F(StartEndHints, KeywordFormsExplainTheFirstLineWithACause) {
  for (const FormCase& c : kForms) {
    for (int fam : {kW, kA, kN}) {
      const Column& x = c.c[fam];
      // START has no wide or narrow member, so those columns are skipped.
      if (x.text == nullptr) continue;
      ResetForRequest(enginekit::InLang(kReset, c.lang));
      SetUpFile(c.lang);
      Load(fam, kWork, c.lines);
      plat::ConCapture cap;
      int r = fam == kW ? CkEnd_LR_W() : fam == kA ? CkEnd_LR_A() : c.start ? CkSTART_LR_N() : CkEnd_LR_N();
      SCOPED_TRACE(std::string(c.name) + " / " + FamName(fam));
      EXPECT_EQ(cap.Text(), U8(x.text));
      EXPECT_EQ(r, x.result);
      // One error is counted exactly when a hint text is printed.
      EXPECT_EQ(EngineDataP->ErrorKazu, *x.text == '\0' ? 0 : 1);
      // None of these members stores a message record.
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
}

// ---- full-width blank next to the keyword (NH) ----

struct ZenCase {
  const char* name;
  int lang;
  bool start;
  std::vector<std::string> rows;
  const char* text;
};

// NH quotes START with double quotes, from the full-width blank to the end of the row. It quotes
// END with apostrophes around the keyword and its blank only. When a row has blanks on both sides
// of START, the one after it is named.
const ZenCase kZen[] = {
    {"START before, quoted to the end of the row",
     0,
     true,
     {"PRG　START ; x"},
     "エラー： 1 行目：  \"　START ; x\"  START の左（直前）に全角の空白がある。　 CASL2では全角の空白は使えない。　 "
     "CASL2では半角の空白を使う。"},
    {"START after wins over before in one row",
     1,
     true,
     {" NOP", "　START　"},
     "Error : line 2:  \"START　\"  There is a 2-byte space at the end of START. A 2-byte space is not allowed to be "
     "used in casl2. A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the end of the "
     "START. "},
    {"first row wins",
     1,
     true,
     {"A　START", "B START　"},
     "Error : line 1:  \"　START\"  There is a 2-byte space at the front of START. A 2-byte space is not allowed to be "
     "used in casl2. A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the front of the "
     "START. "},
    {"END after, Japanese quotes with apostrophes",
     0,
     false,
     {"　END　"},
     "エラー： 1 行目： 'END　' END の右（直後）に全角の空白がある。　 CASL2では全角の空白は使えない。　 "
     "CASL2では半角の空白を使う。"},
    {"nothing inside a constant, a comment or a longer word", 1, false, {" DC '　END'", " NOP ;END　", " JUMP　ENDLP"}, ""},
    {"nothing for a label or an operand named END", 1, false, {"END　RET", " JPL　END", " JPL END　"}, ""},
    {"nothing for a label or an operand named START", 0, true, {"START　LD GR1,A", " JUMP　START", " LAD GR1,START　"}, ""},
};

// Each member returns 1 and counts one error when it prints a hint; otherwise it returns 0.
TEST_F(StartEndHints, FullWidthBlankNextToTheKeyword) {
  for (const ZenCase& c : kZen) {
    ResetForRequest(enginekit::InLang(kReset, c.lang));
    SetUpFile(c.lang);
    Load(kN, kWork, c.rows);
    plat::ConCapture cap;
    int r = c.start ? DetSTARTatZenKakuSpace() : DetENDatZenKakuSpace();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cap.Text(), U8(c.text));
    const bool hint = *c.text != '\0';
    EXPECT_EQ(r, hint ? 1 : 0);
    EXPECT_EQ(EngineDataP->ErrorKazu, hint ? 1 : 0);
  }
}

// NH rows are walked by count: a row table with no end row is read no further than
// its rows.
TEST_F(StartEndHints, NhRowsWithoutEndRowAreWalkedByCount) {
  // Every row up to and including index kNhLines gets 81 'X' bytes, which leaves no 0xFF end row
  // and no terminator. The members must stop at the row count and print nothing.
  for (int n = 0; n <= kNhLines; ++n) std::memset(BasicDataP->ChHLine[n], 'X', 81);
  plat::ConCapture cap;
  EXPECT_EQ(DetENDatZenKakuSpace(), 0);
  EXPECT_EQ(CkEnd_LR_N(), 0);
  EXPECT_EQ(cap.Text(), "");
}

}  // namespace
