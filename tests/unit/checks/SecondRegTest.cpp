// What follows the second register of the r1,r2 form, in every engine.
#include "OperandCoresTestKit.h"

using namespace coretest;

namespace {

int RunR2(int e) {
  switch (e) {
    case kNW: return r2NWCS(kLine);
    case kWP: return r2NWP(kLine);
    case kNA: return r2NACS(kLine);
    case kAP: return r2APCS(kLine);
    default: return r2(kLine);
  }
}

const std::string kW1En =
    "Warning : line 5: A comma is of no use at the right side of the 2nd operand register. Either a space or a "
    "semicolon is suitable at the right side of the 2nd operand register. The following description is regarded as "
    "a comment in the line. \n";

// Each row is one input line. Only the printed text differs per engine; the result, the operands
// afterwards and the three counts are single values that every engine must match.
struct R2Case {
  const char* name;
  int lang;
  Ops ops;
  Texts text;  // CP932
  int result;
  // These are the operands after the check. "GR2 ," becomes "GR2" with operands 3 and 4 cleared,
  // while "GR2," followed by "GR3" loses the comma and operand 3 but keeps operand 4 "X".
  Ops opsAfter;
  // This is expected in CorrectScodeP->ErrorKazu after the call; the reset before each engine
  // starts it from the request's initial count.
  int errors;
  int warnings;
  int memos;
  // The record the wide engines keep: kind, head, subject and lines (CP932).
  int recKind;
  std::string recHead;
  std::string recSubject;
  // These are the text lines of the record in order; the test wants every slot past them, up to
  // the ninth, to be empty.
  std::vector<std::string> recLines;
};

// In "more characters" NA and AP end the message with one blank line more ("\n\n"), and NH leaves
// out the quoted operand. The record's subject " \"GR2X\" " keeps the blanks around the quotes.
const R2Case kCases[] = {
    {"register alone", 1, {"GR1,", "GR2", "", "X"}, All(""), 0, {"GR1,", "GR2", "", ""}, 0, 0, 0, 0, "", "", {}},
    {"comma and nothing after", 1, {"GR1,", "GR2,", "", ""}, All(kW1En), 0, {"GR1,", "GR2,", "", ""}, 0, 1, 0, 200,
     "Warning: ", "",
     {"A comma is of no use at the right side of the 2nd operand register. ",
      "Either a space or a semicolon is suitable at the right side of the 2nd operand register. ",
      "The following description is regarded as a comment in the line. "}},
    {"comma and nothing after, Japanese", 0, {"GR1,", "GR2,", "", ""},
     All("警告： 5 行目： ２つ目のレジスターの右にコンマは不要です。２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
         "空白以降はコメントとなる。 \n"),
     0, {"GR1,", "GR2,", "", ""}, 0, 1, 0, 200, "警告： ", "",
     {"２つ目のレジスターの右にコンマは不要です。", "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。",
      "空白以降はコメントとなる。 "}},
    {"blank and comma", 1, {"GR1,", "GR2 ,", "GR3", "X"},
     All("Note : line 5: When there is a space at the right side of the 2nd operand register, the following in the "
         "line is regarded as a comment. \n"),
     0, {"GR1,", "GR2", "", ""}, 0, 0, 1, 400, "Memo: ", "",
     {"When there is a space at the right side ", "of the 2nd operand register, ",
      "the following in the line is regarded as a comment. "}},
    {"blank and comma, Japanese", 0, {"GR1,", "GR2\t,", "", ""},
     All("メモ： 5 行目： ２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n"), 0, {"GR1,", "GR2", "", ""},
     0, 0, 1, 400, "メモ； ", "", {"２つ目のレジスターの右に空白があれば", "以降はコメントとみなされる。"}},
    {"comma and a further operand", 1, {"GR1,", "GR2,", "GR3", "X"},
     All("Warning : line 5: The comma is of no use at the right side of the 2nd operand register. Either a space or a "
         "semicolon is suitable at the right side of the 2nd operand register. The following in the line is regarded "
         "as a comment. \n"),
     0, {"GR1,", "GR2", "", "X"}, 0, 1, 0, 200, "Warning: ", "",
     {"The comma is of no use ", "at the right side of the 2nd operand register. ",
      "Either a space or a semicolon is suitable ", "at the right side of the 2nd operand register. ",
      "The following in the line is regarded as a comment. "}},
    {"more characters", 1, {"GR1,", "GR2X", "", ""},
     Texts{"Error :  \"GR2X\" line 5: An exact general register name is expected. \n",
           "Error :  \"GR2X\" line 5: An exact general register name is expected. \n",
           "Error :  \"GR2X\" line 5: An exact general register name is expected. \n\n",
           "Error :  \"GR2X\" line 5: An exact general register name is expected. \n\n",
           "Error : line 5: An exact general register name is expected. \n"},
     1, {"GR1,", "GR2X", "", ""}, 1, 0, 0, 100, "Error: ", " \"GR2X\" ", {"An exact general register name is expected. "}},
    {"more characters, Japanese", 0, {"GR1,", "GR2,X", "", ""},
     Texts{"エラー：  \"GR2,X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n",
           "エラー：  \"GR2,X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n",
           "エラー：  \"GR2,X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n\n",
           "エラー：  \"GR2,X\" 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n\n",
           "エラー： 5 行目： レジスタ名 (GR0 - GR7) が正しくない。\n"},
     1, {"GR1,", "GR2,X", "", ""}, 1, 0, 0, 100, "エラー： ", " \"GR2,X\" ", {"レジスタ名 (GR0 - GR7) が正しくない。"}},
};

}  // namespace

// Every row runs once per engine, each with the trace naming row and engine so a failure shows
// which pair broke.
TEST(SecondReg, EveryEngineAnswersAsItsTableSays) {
  for (const R2Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      // The reset runs before every engine, not once per row, so the counts and MsgStoreP->Records
      // hold only what this one call produced.
      ResetForRequest({.lang = c.lang});
      PutOps(e, kLine, c.ops);
      int result = -99;
      // The -99 sentinel stays only if the captured lambda never ran, since every expected result
      // in the table is 0 or 1.
      const std::string text = Captured([&] { result = RunR2(e); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result);
      // GetLine reads back kLine by default, the line PutOps filled two lines above.
      EXPECT_EQ(GetLine(e).ops, c.opsAfter);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings);
      EXPECT_EQ(CorrectScodeP->MemoKazu, c.memos);
      // Only the wide engines keep records, and each holds the lines it printed.
      const auto& recs = MsgStoreP->Records;
      // Narrow engines must leave the store empty whatever the row says; a wide engine does so
      // only where recKind is 0.
      if (!Wide(e) || c.recKind == 0) {
        EXPECT_TRUE(recs.empty());
        continue;
      }
      // ASSERT ends this test at once if the size is wrong, so recs[0] below is never read from an
      // empty store.
      ASSERT_EQ(recs.size(), 1u);
      EXPECT_EQ(recs[0].Kind, c.recKind);
      EXPECT_EQ(recs[0].Line, kLine);
      // The expected strings are written in CP932 and widened with MbStrToWStr before comparing,
      // as the wide records hold wide text.
      EXPECT_EQ(recs[0].Head, MbStrToWStr(c.recHead));
      EXPECT_EQ(recs[0].Subject, MbStrToWStr(c.recSubject));
      // All nine text slots are compared, so a record that printed fewer lines must leave the rest
      // empty, not stale.
      for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(recs[0].Text[i], i < c.recLines.size() ? MbStrToWStr(c.recLines[i]) : std::wstring()) << i;
      }
    }
  }
}
