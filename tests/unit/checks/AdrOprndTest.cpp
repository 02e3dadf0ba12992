// The address operand and its comma, in every engine.
#include "OperandCoresTestKit.h"

using namespace coretest;

namespace {

const std::string kEW = "Warning : line 5: ";
// The engine in column 1 prints the right-side wording for a trailing comma with nothing after it.
// The other engines print this left-side wording.
const std::string kUselessLeft =
    "There is a comma at the right side of the operand. This comma is of no use. Or an index register is expected "
    "at the left side of the comma. \n";
const std::string kUselessRight =
    "There is a comma at the right side of the operand. This comma is of no use. Or an index register is expected "
    "at the right side of the comma. \n";
// The tail of the missing-comma error. Each engine puts its own subject part in front of it, so
// the rows join it to different heads.
const std::string kNoCommaW =
    "A comma is expected between the 2nd operand and the 3rd one. 2nd operand=ADR   3rd operand=GR2  \n";

// One operand situation, with one expected console text per engine in engine order. All other
// fields must hold for every engine alike.
struct AdrCase {
  const char* name;
  int lang;
  Ops ops;
  int n;
  Texts text;  // CP932
  int result;
  std::string adrAfter;  // operand n afterwards
  // Rows that pass expect 2. Rows that fail keep the preset 9, so a stray write shows up as a
  // mismatch.
  int words;             // word_kazu afterwards (preset 9)
  int errors;
  int warnings;
  int commaFlag;  // CommaAriFlagForNextOprnd afterwards (1 before the check)
};

// Read the rows together: a passing check returns 2 and drops only a final comma. It sets the
// comma flag to 1 only when it dropped one, so "A,," becomes "A," with flag 1. A failing check
// returns 0 or 1 and leaves the operand and the word count as they were.
const AdrCase kCases[] = {
    {"address alone", 1, {"GR1,", "ADR", "", ""}, 2, All(""), 2, "ADR", 2, 0, 0, 0},
    {"address and index register", 1, {"GR1,", "ADR,", "GR2", ""}, 2, All(""), 2, "ADR", 2, 0, 0, 1},
    {"comma and nothing after", 1, {"GR1,", "ADR,", "", ""}, 2,
     Texts{kEW + kUselessLeft, kEW + kUselessRight, kEW + kUselessLeft, kEW + kUselessLeft, kEW + kUselessLeft}, 2,
     "ADR", 2, 0, 1, 1},
    {"comma and nothing after, Japanese", 0, {"GR1,", "ADR,", "", ""}, 2,
     All("警告： 5 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
         "あるいは、このコンマに続く指標レジスターの記述が必要です。\n"),
     2, "ADR", 2, 0, 1, 1},
    {"blank and comma at the end", 1, {"GR1,", "ADR ,", "", ""}, 2, All(""), 2, "ADR", 2, 0, 0, 1},
    {"tab and comma at the end", 1, {"GR1,", "ADR\t,", "GR3", ""}, 2, All(""), 2, "ADR", 2, 0, 0, 1},
    {"inner comma kept", 1, {"GR1,", "A,B", "", ""}, 2, All(""), 2, "A,B", 2, 0, 0, 0},
    {"inner blank and comma kept", 1, {"GR1,", "A ,B", "", ""}, 2, All(""), 2, "A ,B", 2, 0, 0, 0},
    {"of two commas at the end only the last goes", 1, {"GR1,", "A,,", "GR2", ""}, 2, All(""), 2, "A,", 2, 0, 0, 1},
    {"first operand of a jump", 1, {"LOOP,", "GR1", "", ""}, 1, All(""), 2, "LOOP", 2, 0, 0, 1},
    {"empty second operand", 1, {"GR1,", "", "", ""}, 2, All(kEE + "The 2nd operand is expected. \n"), 0, "", 9, 1, 0,
     0},
    {"empty first operand", 1, {"", "", "", ""}, 1, All(kEE + "The 1st operand is expected. \n"), 0, "", 9, 1, 0, 0},
    {"empty third operand", 1, {"A,", "B,", "", ""}, 3, All(kEE + "Another operand is expected. \n"), 0, "", 9, 1, 0,
     0},
    {"empty operand, Japanese", 0, {"GR1,", "", "", ""}, 2, All(kJE + "2 つ目のオペランドが必要。\n"), 0, "", 9, 1, 0, 0},
    {"lone comma", 1, {"GR1,", ",", "GR2", ""}, 2,
     All(kEE + "Dupulication of comma. Or an operand is expected at the left side of the comma. \n"), 0, ",", 9, 1, 0,
     0},
    {"blank and lone comma, Japanese", 0, {"GR1,", " ,", "", ""}, 2,
     All(kJE + "コンマの重複あるいはコンマの前にオペランドの記述がない。  \n"), 0, " ,", 9, 1, 0, 0},
    {"no comma before a further operand", 1, {"GR1,", "ADR", "GR2", ""}, 2,
     Texts{kEE + " \"GR2\" : " + kNoCommaW, kEE + " \"GR2\" : " + kNoCommaW, kEE + "GR2: " + kNoCommaW,
           kEE + "GR2: " + kNoCommaW,
           kEE + "GR2: A comma is expected between the 2nd and the 3rd operands. \n2nd operand=ADR\n3rd operand=GR2\n"},
     1, "ADR", 9, 1, 0, 0},
    {"no comma before a further operand, Japanese", 0, {"GR1,", "ADR", "GR2", ""}, 2,
     Texts{kJE + " \"GR2\" :  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに三つ目のオペランド（指標レジスタ） \"GR2\"  の記述がある。 \n",
           kJE + " \"GR2\" :  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに三つ目のオペランド（指標レジスタ） \"GR2\"  の記述がある。 \n",
           kJE + "GR2:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに三つ目のオペランド（指標レジスタ）GR2 の記述がある。(AdrOprnd_1) \n",
           kJE + "GR2:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに三つ目のオペランド（指標レジスタ）GR2 の記述がある。(AdrOprnd_1) \n",
           kJE + "GR2 二つ目のオペランド ADR の右にコンマが無いのに三つ目のオペランド（指標レジスタ）GR2 の記述がある。(AdrOprnd_1) \n"},
     1, "ADR", 9, 1, 0, 0},
};

}  // namespace

// Every row runs once per engine, with a fresh reset so no engine sees another's counters, records
// or flags.
TEST(AdrOprnd, EveryEngineAnswersAsItsTableSays) {
  for (const AdrCase& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang});
      PutOps(e, kLine, c.ops);
      // The first word 0x1010, second word 0x5555 and count 9 are presets, so the checks below can
      // tell what the operand check changed.
      SetWords(e, 0x1010, 0x5555, 9);
      // Left by an earlier line: no verdict may depend on it.
      CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = 1;
      // -99 is returned by no row, so a result that was never assigned fails the comparison.
      int result = -99;
      const std::string text = Captured([&] { result = RunAdr(e, c.n); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result);
      const LineOut out = GetLine(e);
      // n counts operands from 1, while ops is indexed from 0.
      EXPECT_EQ(out.ops[c.n - 1], c.adrAfter);
      EXPECT_EQ(out.words, c.words);
      // A passing check clears the second word along with setting two words, e.g. 0x5555 becomes
      // 0. A failing one leaves 0x5555.
      EXPECT_EQ(out.second, c.words == 2 ? 0 : 0x5555);
      EXPECT_EQ(out.first, 0x1010);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings);
      EXPECT_EQ(CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd, c.commaFlag);
    }
  }
}

// Each call overwrites OprndAriFlag with its own answer, so each flag check reflects only the call
// just before it.
TEST(AdrOprnd, PresenceAccessorsLeaveTheirAnswerInTheFlag) {
  for (int e = kNW; e <= kAP; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutOps(e, kLine, {"GR1,", "", "X", ""});
    auto present = [&](int idx) {
      switch (e) {
        case kNW: return GetOprndAriFlagW(kLine, idx);
        case kWP: return GetOprndAriFlagWP(kLine, idx);
        case kNA: return GetOprndAriFlag(kLine, idx);
        default: return GetOprndAriFlagAP(kLine, idx);
      }
    };
    EXPECT_TRUE(present(0));
    EXPECT_TRUE(present(3));
    EXPECT_EQ(CorrectScodeP->OprndFlags.OprndAriFlag, 1);
    EXPECT_FALSE(present(2));
    EXPECT_EQ(CorrectScodeP->OprndFlags.OprndAriFlag, 0);
  }
}

// 2 is neither 0 nor 1. The getter prints the caller text it was given inside an "Error of else!"
// line and answers false, without counting an error.
TEST(AdrOprnd, CommaFlagOfAnyOtherValueIsReportedAsAnInternalFault) {
  ResetForRequest({.lang = 1});
  CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = 2;
  bool answer = true;
  const std::string text = Captured([&] { answer = GetCommaAriFlagForNextOprnd("RegXNA(), RegXNACS"); });
  EXPECT_FALSE(answer);
  EXPECT_EQ(text,
            "Error of else! RegXNA(), RegXNACS  -1==ChFlag  GetCommaAriFlagForNextOprnd(...); CommaNextOperand\n");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

// A line index outside the lines reads as an empty line and writes nowhere.
TEST(AdrOprnd, LineOutsideTheLinesReadsAsEmpty) {
  ResetForRequest({.lang = 1});
  int nw = -1, nh = -1;
  const std::string text = Captured([&] {
    // The wide engine is given index 99 and the NH rows index 400. Both print the
    // empty-second-operand error with the index plus one, and both return 0.
    nw = CkAdrOperandNW(99, 2);
    nh = CkAdrOperandN(400, 2);
  });
  EXPECT_EQ(nw, 0);
  EXPECT_EQ(nh, 0);
  EXPECT_EQ(text, "Error : line 100: The 2nd operand is expected. \nError : line 401: The 2nd operand is expected. \n");
}
