// A tidied DC list cut into items over every engine's member, and the bounds of the
// NH DC table.
#include "DcTestKit.h"
#include "directives/DcSplit.h"

namespace {

using namespace dctest;

// Maps an engine column to its DC split member and runs it on `line`, which defaults to kLine (4).
// Every column other than kNW, kWP, kNA and kAP goes to NH's dcTakeOutOperand. That member is
// given the length of kNhHead ("LBL DC ", so 7) as the column where the operand begins in the row.
int RunMember(int e, int line = kLine) {
  TCorrectScode& cs = *CorrectScodeP;
  switch (e) {
    case kNW: return CharConstAtDCW(cs, line);
    case kWP: return TakeOutOprndsAtDC_NWP(cs, line);
    case kNA: return CharConstAtDCA(cs, line);
    case kAP: return TakeOutOprndsAtDC_AP(cs, line);
    default: return dcTakeOutOperand(cs, line, static_cast<int>(kNhHead.size()));
  }
}

// One DC operand field and what every engine must make of it. `result` and `errors` are the return
// value and the ErrorKazu that each member is expected to give.
struct Case {
  const char* name;
  std::string field;
  std::vector<std::string> items;  // "text|kind" of the wide records; the others follow from it
  std::vector<std::string> nhRows; // the rows NH lists (up to its first empty row)
  int result;
  int errors;
};

// The same items in each engine's keeping.
std::vector<std::string> Expected(int e, const Case& c) {
  // NH rows carry no kind, so each expected row gets "|-", which is the form ItemsOf reads them
  // back in.
  if (e == kNH) {
    std::vector<std::string> out;
    for (const std::string& r : c.nhRows) out.push_back(r + "|-");
    return out;
  }
  std::vector<std::string> out = c.items;
  // The narrow engines NA and AP record a plain constant as "AdrConst" where the wide ones write
  // "Const"; CharConst items stay as they are. For example, "LBL|Const" becomes "LBL|AdrConst".
  // Splitting at the last '|' keeps a bar inside the text part intact.
  if (e == kNA || e == kAP) {
    for (std::string& s : out) {
      const size_t bar = s.rfind('|');
      if (s.substr(bar + 1) == "Const") s = s.substr(0, bar) + "|AdrConst";
    }
  }
  return out;
}

// The same field can give different item lists. For "1,,2" the record engines keep three items,
// including an empty one, but NH's list stops at its first empty row, so only "1" is expected.
// "'AB'X,5" splits normally, yet every member returns 1 and counts one error.
const Case kCases[] = {
    {"four kinds of constants", "1,'AB',#0001,LBL", {"1|Const", "'AB'|CharConst", "#0001|Const", "LBL|Const"},
     {"1", "'AB'", "#0001", "LBL"}, 0, 0},
    {"commas inside a character constant", "'A,B',5", {"'A,B'|CharConst", "5|Const"}, {"'A,B'", "5"}, 0, 0},
    {"a doubled apostrophe stays", "'It''s'", {"'It''s'|CharConst"}, {"'It''s'"}, 0, 0},
    {"text after the closing apostrophe joins the constant", "'AB'X,5", {"'AB'X|CharConst", "5|Const"},
     {"'AB'X", "5"}, 1, 1},
    {"an empty constant between commas", "1,,2", {"1|Const", "|Const", "2|Const"}, {"1"}, 0, 0},
    {"a comma at the end makes no item", "5,", {"5|Const"}, {"5"}, 0, 0},
    {"an unclosed constant ends the split", "7,'AB,C", {"7|Const"}, {"7"}, 0, 0},
    {"an empty list", "", {}, {}, 0, 0},
};

// Each case runs on every engine from a freshly reset state in language 1, which gives the English
// texts.
TEST(DcSplitFamily, EveryEngineMember) {
  for (const Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = 1, .nhRows = true});
      PutProgram(c.field, {"", "LBL"});
      // -9 is a value no case expects, so a member that never ran, or never assigned r, fails the
      // check.
      int r = -9;
      Captured([&] { r = RunMember(e); });
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(ItemsOf(e), Expected(e, c));
    }
  }
  // The final reset puts the shared state back to language 0 for the tests that follow.
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The NH entry of a line: its line, its count of constants, the next entry free and
// ended by -1.
TEST(DcSplitFamily, NhEntryOfALine) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("1,,2");
  TCorrectScode& cs = *CorrectScodeP;
  // Starting at entry 3 shows that the member writes at the DcLineKazu slot. It then advances the
  // count to 4 and sets DcLine[4] to -1 as the end marker. "1,,2" gives three constants, with row
  // 2 holding "2" and row 3 empty.
  cs.DcLineKazu = 3;
  Captured([] { RunMember(kNH); });
  EXPECT_EQ(cs.DcLine[3], kLine);
  EXPECT_EQ(cs.DcLineKazu, 4);
  EXPECT_EQ(cs.DcLine[4], -1);
  EXPECT_EQ(cs.DcConstKazu[3], 3);
  EXPECT_STREQ(cs.DcChH[3][2], "2");
  EXPECT_STREQ(cs.DcChH[3][3], "");
  ResetForRequest({.lang = 0, .nhRows = true});
}

// Builds "first,2,3,...,n". For example, Consts(3) gives "1,2,3", and Consts(20, "'A,B,C'") gives
// twenty constants whose first keeps its commas inside apostrophes.
std::string Consts(int n, const std::string& first = "1") {
  std::string s = first;
  for (int k = 2; k <= n; ++k) s += "," + std::to_string(k);
  return s;
}

TEST(DcSplitFamily, NhTwentyConstantsALine) {
  TCorrectScode& cs = *CorrectScodeP;
  // Both twenty-constant lines pass silently with result 0. The quoted "'A,B,C'" counts as one
  // constant, so row 19 holds "20" and row 20 stays empty.
  for (const std::string& ok : {Consts(20), Consts(20, "'A,B,C'")}) {
    SCOPED_TRACE(ok);
    ResetForRequest({.lang = 1, .nhRows = true});
    PutProgram(ok);
    int r = -9;
    EXPECT_EQ(Captured([&] { r = RunMember(kNH); }), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cs.DcConstKazu[0], 20);
    EXPECT_STREQ(cs.DcChH[0][19], "20");
    EXPECT_STREQ(cs.DcChH[0][20], "");
  }
  const std::string texts[2] = {
      U8("エラー： 5 行目： DC アセンブラ命令のオペランドの個数が多すぎる。 このアセンブラでは 一行につき　20 個までに制限されています。 "
         "ただし、ここでは、一つの文字列を 1 個と数える。（独自仕様） \n"),
      "Error : line 5: There are too many operands of DC instruction. The number of the operand is limited to 20 "
      "in a line (Spec. of plenkor). \nYour program needs decreasing the number of DC operands. \n"};
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true});
    PutProgram(Consts(21));
    int r = -9;
    EXPECT_EQ(Captured([&] { r = RunMember(kNH); }), texts[lang]);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(cs.ErrorKazu, 1);
    // A line with 21 constants is refused whole: the member returns 1, counts one error and adds
    // no entry, so DcLineKazu stays 0.
    EXPECT_EQ(cs.DcLineKazu, 0);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The table holds the DC lines of one program; one more is refused with the limit of
// DC and DS lines (counted, in Japanese whatever the language) and nothing is written.
TEST(DcSplitFamily, NhTableOfDcLinesIsNeverOverrun) {
  TCorrectScode& cs = *CorrectScodeP;
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("1,2");
  // CurDefLine 1 together with opcode DS on row 2 gives the program one DS line, which the refusal
  // text counts.
  cs.CurDefLine = 1;
  std::snprintf(cs.OpChH[2], sizeof cs.OpChH[2], "DS");
  cs.DcLineKazu = kNhDcLines - 1;
  // With kNhDcLines - 1 entries already in place, the first call fills the last slot silently.
  EXPECT_EQ(Captured([] { RunMember(kNH); }), "");
  EXPECT_EQ(cs.DcLineKazu, kNhDcLines);
  EXPECT_EQ(cs.DcLine[kNhDcLines - 1], kLine);
  EXPECT_EQ(cs.DcConstKazu[kNhDcLines - 1], 2);
  int r = -9;
  EXPECT_EQ(Captured([&] { r = RunMember(kNH); }),
            U8("エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=55 行に制限されています。　\n"
               "DC行が 56 行あります。 \nDS行が 1 行あります。 \nDCとDSの行の数の合計が 57 行あります。 \n"
               "メモリの節約のため削減をお願いします。 \n"));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(cs.ErrorKazu, 1);
  // The second call is refused and the count stays at kNhDcLines, so nothing is written past the
  // table.
  EXPECT_EQ(cs.DcLineKazu, kNhDcLines);
  ResetForRequest({.lang = 0, .nhRows = true});
}

// WP: a line outside the store has no working copy.
TEST(DcSplitFamily, WpLineWithoutBuffer) {
  ResetForRequest({.lang = 1, .nhRows = true});
  int r = 0;
  EXPECT_EQ(Captured([&] { r = RunMember(kWP, 3); }), "Prg. Error: NULL==OprndComChHP\nThe DC operand is expected.\n");
  EXPECT_EQ(r, -2);
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
  EXPECT_EQ(MsgStoreP->Records[0].Head, L"");
  EXPECT_EQ(MsgStoreP->Records[0].Text[1], L"The DC operand is expected.");
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
