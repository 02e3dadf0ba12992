// The index register after an address operand, in every engine.
#include "OperandCoresTestKit.h"

using namespace coretest;

namespace {

// Runs engine e's index-register check on line kLine, with n as the operand number; the tests pass
// 3, the slot after the address. Every engine other than NW, WP, NA and AP falls to the default,
// RegX.
int RunRegX(int e, int n) {
  switch (e) {
    case kNW: return RegXNWCS(kLine, n);
    case kWP: return RegXNWPCS(kLine, n);
    case kNA: return RegXNA(kLine, n);
    case kAP: return RegXAPCS(kLine, n);
    default: return RegX(kLine, n);
  }
}

// Tail of the report for a comma after the address with nothing after it. WN() in the table joins
// it with the quoted address, and the two forms differ only by the colon after the quote.
const std::string kR1En =
    "  Although there is a comma at the right side of the 2nd operand, there is no description of an index register "
    "follwing the comma. \n";
const std::string kR1Ja = "  二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n";
const std::string kR2En = ": Either a comma or a comment mark(;)is expected at the right side of the 2nd operand. \n";
// Three wordings of the report that operand 3 is not a valid index register: the common one, the
// one WP prints, and NH's, which starts with a colon.
const std::string kR5En = "  An exact description of Index Register(GR1-GR7) is expected. \n";
const std::string kR5EnWP = "  An exact description of one of the Index Registers(GR1-GR7) is expected there. \n";
const std::string kR5EnNH = ":  An exact description of Index Register(GR1-GR7) is expected. \n";

// Builds the five per-engine texts for a bad index register: the error prefix, the quoted operand,
// that engine's wording of the report, then the follow-up text all engines share. The wordings sit
// in the same slot order as the engine members, with WP second and NH last.
Texts R5(const std::string& quoted, const std::string& after) {
  return Texts{kEE + quoted + kR5En + after, kEE + quoted + kR5EnWP + after, kEE + quoted + kR5En + after,
               kEE + quoted + kR5En + after, kEE + quoted + kR5EnNH + after};
}

// One table row: the operands, the comma flag the check starts from, the console text per engine,
// the return value, the first word and word count the line ends with, the per-engine error count,
// the warnings, and operands 3 and 4 as the check leaves them.
struct RegXCase {
  const char* name;
  int lang;
  Ops ops;  // the address (operand 2) already cut by its check
  // Copied into CommaAriFlagForNextOprnd before the run, standing for whether the address ended in
  // a comma. "no index register" and "comma after the address and nothing after it" have identical
  // operands and differ only in this flag: 0 passes, 1 is an error.
  int commaFlag;
  Texts text;  // CP932
  int result;
  // An accepted index register lands in the lowest hex digit of the preset: GR2 gives 0x1012, GR3
  // gives 0x1013 and GR7 gives 0x1017. Every refused row keeps 0x1010.
  int first;  // preset 0x1010
  // Accepted rows and the row without an index register set 2 words. Every refused row leaves the
  // preset 9, which shows the check stopped before touching the count.
  int words;  // preset 9
  Ints errors;
  int warnings = 0;
  // An empty xAfter skips the operand-3 check, but nextAfter is always compared, so its empty
  // default requires operand 4 to be emptied. For example, "GR7," with "X" after it ends as "GR7"
  // and "", with one warning.
  std::string xAfter = "";
  std::string nextAfter = "";
};

// Rows cover accepted registers, a register with a trailing comma or blank, the case with no
// register, then refusals: GR0, a missing register, an operand 3 without the comma, GR8, GR9, a
// bad label and a doubled comma. Every refusal returns 1. Error counts differ by engine only on
// the last row, where WP adds a duplicated-comma error.
const RegXCase kCases[] = {
    {"index register", 1, {"GR1,", "ADR", "GR2", ""}, 1, All(""), 0, 0x1012, 2, Each(0), 0, "GR2"},
    {"index register, then a comma and more", 1, {"GR1,", "ADR", "GR7,", "X"}, 1,
     All("Warning : line 5: A comma is of no use at the right side of the the index register. \n"), 0, 0x1017, 2,
     Each(0), 1, "GR7", ""},
    {"index register and a blank", 1, {"GR1,", "ADR", "GR3 ", "X"}, 1, All(""), 0, 0x1013, 2, Each(0), 0, "GR3"},
    {"index register and a comma, Japanese", 0, {"GR1,", "ADR", "GR7,", ""}, 1,
     All("警告： 5 行目： 指標レジスターの右のコンマは不要です。\n"), 0, 0x1017, 2, Each(0), 1, "GR7"},
    {"no index register", 1, {"GR1,", "ADR", "", ""}, 0, All(""), 0, 0x1010, 2, Each(0)},
    {"GR0", 1, {"GR1,", "ADR", "GR0,", "X"}, 1, All(kEE + "GR0 cannnot be used as an index register. \n"), 1, 0x1010, 9,
     Each(1), 0, "GR0", "X"},
    {"GR0, Japanese", 0, {"GR1,", "ADR", "GR0", ""}, 1, All(kJE + "指標レジスターに GR0 は使えない。 \n"), 1, 0x1010, 9,
     Each(1), 0, "GR0"},
    {"comma after the address and nothing after it", 1, {"GR1,", "ADR", "", ""}, 1,
     WN(kEE + " \"ADR\" : " + kR1En, kEE + " \"ADR\" " + kR1En), 1, 0x1010, 9, Each(1)},
    {"comma after the address and nothing after it, Japanese", 0, {"GR1,", "ADR", "", ""}, 1,
     WN(kJE + " \"ADR\" : " + kR1Ja, kJE + " \"ADR\" " + kR1Ja), 1, 0x1010, 9, Each(1)},
    {"no comma after the address and a further operand", 1, {"GR1,", "ADR", "GR2", "GR3"}, 0,
     Texts{"Error : line 5 \"GR2\" " + kR2En, "Error : line 5 \"GR2\" " + kR2En, "Error : line 5 \"GR2\" " + kR2En,
           "Error : line 5 \"GR2\" " + kR2En,
           "Error : line 5 \"GR2\"   A comma is expected between the 2nd and the 3rd operand. A comma is expected at "
           "the left of the index register. \n"},
     1, 0x1010, 9, Each(1), 0, "GR2", "GR3"},
    {"no comma after the address and a further operand, Japanese", 0, {"GR1,", "ADR", "GR2", "GR3"}, 0,
     Texts{kJE + " \"GR2\" : 第2オペランドの右にコンマが無い。 第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
           kJE + " \"GR2\" : 第2オペランドの右にコンマが無い。 第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
           kJE + " \"GR2\" : 第2オペランドの右にコンマが無い。 第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
           kJE + " \"GR2\" : 第2オペランドの右にコンマが無い。 第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
           kJE + " \"GR2\"  二つめのオペランドの右にコンマが無いのにコンマの右に指標レジスタの記述がある。 \n"},
     1, 0x1010, 9, Each(1), 0, "GR2", "GR3"},
    {"GR8", 1, {"GR1,", "ADR", "GR8", ""}, 1,
     R5(" \"GR8\" ", kEE +
                         "Neither GR8 nor GR9 is a general register of comet2. Each of the GR1-GR7 can be used as an "
                         "index register. GR0 is not allowed to be an index register. \n"),
     1, 0x1010, 9, Each(2), 0, "GR8"},
    {"digit first and small letters", 1, {"GR1,", "ADR", "1x", ""}, 1,
     R5(" \"1x\" ", kEE +
                        "1x: The 1st character of a label must be a capital alphabetical letter. A numeral cannot be "
                        "used as the 1st letter of a label. \n" +
                        kEE + "1x: There is a small letter in it. A small letter is not allowed to be used in casl2. \n"),
     1, 0x1010, 9, Each(3), 0, "1x"},
    {"GR9, Japanese", 0, {"GR1,", "ADR", "GR9", ""}, 1,
     All(kJE + " \"GR9\"  指標レジスター GR1-GR7 が正しく記述されていない。\n" + kJE +
         " 指標レジスタに使えるのは GR1-GR7 の7個だけです。 GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 \n"),
     1, 0x1010, 9, Each(2), 0, "GR9"},
    {"a second comma before the index register", 1, {"GR1,", "ADR", ",GR2", ""}, 1,
     Texts{kEE + " \",GR2\" " + kR5En, kEE + " \",GR2\" " + kR5EnWP + kEE + " \",GR2\"   Duplication of comma between two operands! \n",
           kEE + " \",GR2\" " + kR5En, kEE + " \",GR2\" " + kR5En, kEE + " \",GR2\" " + kR5EnNH},
     1, 0x1010, 9, Ints{1, 2, 1, 1, 1}, 0, ",GR2"},
};

}  // namespace

// For each row and engine, the test resets state and places the operands. It presets the words,
// sets the comma flag and runs the check on operand 3 with the console captured. It then compares
// the text (converted by U8), the result, the first word, the word count, the error and warning
// counts, and operands 3 and 4.
TEST(IndexReg, EveryEngineAnswersAsItsTableSays) {
  for (const RegXCase& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang});
      PutOps(e, kLine, c.ops);
      // Presets the first word 0x1010 and the word count 9, so the table can tell which rows
      // rewrite them and which leave them alone.
      SetWords(e, 0x1010, 0, 9);
      // The check learns whether the address ended in a comma from this flag, not from the operand
      // text, so each row sets it explicitly.
      CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd = static_cast<unsigned char>(c.commaFlag);
      // The start value is one no row expects, so it only matters if the lambda never runs.
      int result = -99;
      const std::string text = Captured([&] { result = RunRegX(e, 3); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result);
      const LineOut out = GetLine(e);
      EXPECT_EQ(out.first, c.first) << std::hex << out.first;
      EXPECT_EQ(out.words, c.words);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings);
      // Rows that leave xAfter empty do not look at operand 3.
      if (!c.xAfter.empty()) {
        EXPECT_EQ(out.ops[2], c.xAfter);
      }
      EXPECT_EQ(out.ops[3], c.nextAfter);
    }
  }
}

// The address check and the index-register check as an instruction runs them.
TEST(IndexReg, AddressWithAFinalCommaAndNoIndexGetsAWarningAndAnError) {
  // The address check runs first, on "ADR,", in place of a preset flag, followed by the
  // index-register check on the empty operand 3. Together they must leave exactly one warning and
  // one error in every engine.
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutOps(e, kLine, {"GR1,", "ADR,", "", ""});
    Captured([&] {
      RunAdr(e, 2);
      RunRegX(e, 3);
    });
    EXPECT_EQ(CorrectScodeP->WarningKazu, 1);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  }
}

// An empty address after a line whose address ended in a comma: the verdict on the
// commas is this line's own, so no missing index register is reported.
TEST(IndexReg, VerdictDoesNotDependOnAnEarlierLine) {
  // Line kLine-1 has the address "A," followed by GR2 and is checked cleanly. Line kLine then has
  // an empty address. The second run must give only the missing-2nd-operand error, so nothing left
  // over from the first line may add a missing-index-register report.
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutOps(e, kLine - 1, {"GR1,", "A,", "GR2", ""});
    PutOps(e, kLine, {"GR1,", "", "", ""});
    Captured([&] {
      switch (e) {
        case kNW: CkAdrOperandNW(kLine - 1, 2), RegXNWCS(kLine - 1, 3); break;
        case kWP: CkAdrOperandNWPCS(kLine - 1, 2), RegXNWPCS(kLine - 1, 3); break;
        case kNA: CkAdrOperandNA(kLine - 1, 2), RegXNA(kLine - 1, 3); break;
        case kAP: CkAdrOperandAPCS(kLine - 1, 2), RegXAPCS(kLine - 1, 3); break;
        default: CkAdrOperandN(kLine - 1, 2), RegX(kLine - 1, 3); break;
      }
    });
    // The first line adds no error, so the count of 1 after the second run belongs to line kLine
    // alone.
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    const std::string second = Captured([&] {
      RunAdr(e, 2);
      RunRegX(e, 3);
    });
    EXPECT_EQ(second, "Error : line 5: The 2nd operand is expected. \n");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  }
}
