// Word counts of DC lines in every engine, and the words of one character constant.
#include <string>
#include <vector>

#include "DcWordsTestKit.h"
#include "image/DcWordsCount.h"

namespace {

using namespace dcwtest;

// The wide engines share one counter, AP and NA the other: column 0 wide, 1 narrow.
struct CountCase {
  const char* what;
  std::string op;
  std::vector<std::string> consts;
  int words[2];   // word_kazu after the call (99 stands for "left as it was")
  int result[2];
  const char* text[2];  // the console text, the same in both languages
  int errors[2];
};

const char* const kEmpty2nd = "Error : line 2: \"\": The 2nd operand at DC is empty in description.\n";
const char* const kEmpty1st = "Error : line 2: \"\": The 1st operand at DC is empty in description.\n";

const CountCase kCountCases[] = {
    {"one of each kind", "DC", {"1", "#0010", "'AB'", "LABEL"}, {5, 5}, {0, 5}, {"", ""}, {0, 0}},
    {"doubled apostrophes", "DC", {"'It''s'", "''''"}, {5, 5}, {0, 5}, {"", ""}, {0, 0}},
    {"double-byte characters are one word each", "DC", {"'あい'"}, {2, 2}, {0, 2}, {"", ""}, {0, 0}},
    {"hash alone", "DC", {"5", "#"}, {1, 2}, {0, 2},
     {"Error : line 2: \"#\": The 2nd operand at DC is empty in description.\n", ""}, {0, 0}},
    // The checks of the DC list pass an empty constant: the narrow counter, the last
    // look before the address pass in AP, reports it and counts it.
    {"empty middle constant stops the walk", "DC", {"1", "", "2"}, {1, 1}, {0, 1}, {kEmpty2nd, kEmpty2nd}, {0, 1}},
    {"empty first constant stops the walk", "DC", {"", "5"}, {0, 0}, {0, 0}, {kEmpty1st, kEmpty1st}, {0, 1}},
    {"lone sign", "DC", {"-"}, {0, 0}, {0, 0},
     {"Error : line 2: \"-\": The 1st operand at DC is empty in description.\n", ""}, {0, 0}},
    {"sign before a letter counts nothing", "DC", {"+X", "3"}, {1, 1}, {0, 1}, {"", ""}, {0, 0}},
    {"unknown first character", "DC", {"1", "@"}, {99, 1}, {1, 1},
     {"Error : line 2: \"@\": Unknown error of else. \n", ""}, {0, 0}},
    {"lead byte first", "DC", {"あ"}, {99, 0}, {1, 0}, {"Error : line 2: \"あ\": Unknown error of else. \n", ""},
     {0, 0}},
    {"eleventh constant empty", "DC", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "+"}, {10, 10}, {0, 10},
     {"Error : line 2: \"+\": The 11th operand at DC is empty in description.\n", ""}, {0, 0}},
    {"DS line", "DS", {"1"}, {99, 99}, {-1, -1}, {"", ""}, {0, 0}},
    {"dc in small letters", "dc", {"1"}, {99, 99}, {-1, -1}, {"", ""}, {0, 0}},
};

TEST(DcWordsCount, EveryEngineCountsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        PutFile(e, {{"MAIN", 0, {{"MAIN", "START"}, {"", c.op, c.consts}, {"", "END"}}, {0, 1}}});
        const int col = e.wide ? 0 : 1;
        int r;
        plat::ConCapture cap;
        if (e.wide) {
          BasicDataP->vecSrcW[1].word_kazu = 99;
          r = SetWordKazuAtDC_NWCS(1);
        } else {
          BasicDataP->vecSrcA[1].word_kazu = 99;
          r = SetWordKazuAtDCA(1);
        }
        EXPECT_EQ(r, c.result[col]);
        EXPECT_EQ(ReadLine(e, 1).words, c.words[col]);
        EXPECT_EQ(cap.Text(), U8(c.text[col]));
        // But for an empty constant in the narrow engines, the checks of the DC list
        // report and count these faults; the counter does not.
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[col]);
        EXPECT_TRUE(MsgStoreP->Records.empty());
      }
    }
  }
}

TEST(DcWordsCount, LineOutsideTheStoreIsNoDcLine) {
  ResetForRequest({.lang = 1, .checkerTables = false});
  EXPECT_EQ(SetWordKazuAtDC_NWCS(0), -1);
  EXPECT_EQ(SetWordKazuAtDCA(-1), -1);
}

struct CharCase {
  std::string text;  // CP932
  int words;
};

const CharCase kCharCases[] = {
    {"'ABC'", 3}, {"'It''s'", 4}, {"''''", 1}, {"''", 0}, {"'あい'", 2}, {"'A''''B'", 4},
    // The count ends at a NUL, whatever stands after it.
    {std::string("'AB\0C'", 6), 1}, {std::string("'A\0あ'", 6), 0},
};

TEST(DcWordsCount, CharacterConstantWordsInBothWidths) {
  ResetForRequest({.lang = 0, .checkerTables = false});
  for (const CharCase& c : kCharCases) {
    SCOPED_TRACE(U8(c.text));
    plat::ConCapture cap;
    EXPECT_EQ(CountWordKazuAtCharConst_NAW(MbStrToWStr(c.text)), c.words);
    EXPECT_EQ(CountWordKazuAtCharConst_NAW(c.text), c.words);
    EXPECT_EQ(cap.Text(), "");
  }
  EXPECT_TRUE(MsgStoreP->Records.empty());
}

TEST(DcWordsCount, NoOpeningApostropheIsOurFaultAndStillCounted) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .checkerTables = false});
    plat::ConCapture cap;
    EXPECT_EQ(CountWordKazuAtCharConst_NAW(std::wstring(L"XAB'")), 2);
    const std::string head = "Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。"
                             "　別文字で受け渡されている。　その文字は（";
    EXPECT_EQ(cap.Text(), U8(head) + "X" + U8("）であった。\n"));
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& rec = MsgStoreP->Records[0];
    EXPECT_EQ(rec.Kind, 4444);
    EXPECT_EQ(rec.Head, L"");
    EXPECT_EQ(rec.Subject, L" \"XAB'\" ");
    EXPECT_EQ(rec.Text[0], MbStrToWStr(head));
    EXPECT_EQ(rec.Text[1], L"X");
    EXPECT_EQ(rec.Text[2], MbStrToWStr("）であった。"));
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);

    // The narrow text shows its first byte widened as a signed character: the lead
    // byte 0x82 of "あ" appears as U+FF82.
    cap.Reset();
    EXPECT_EQ(CountWordKazuAtCharConst_NAW(std::string("あ'")), 0);
    EXPECT_EQ(cap.Text(), U8(head) + plat::WideToUtf8(std::wstring(1, wchar_t(0xFF82))) + U8("）であった。\n"));
  }
}

}  // namespace
