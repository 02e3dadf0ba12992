// The first operand as a general register with its comma, in every engine.
#include "OperandCoresTestKit.h"

using namespace coretest;

namespace {

// Calls engine e's first-operand check on line kLine. The wide engines get the mnemonic converted
// by MbStrToWStr and the other two named engines get the narrow string, both with fixed Japanese
// and English names. Any other index goes to CkOpTypeOprndOne, which takes only the mnemonic.
int RunFirst(int e, const std::string& m) {
  switch (e) {
    case kNW: return CkOpTypeOprndOneNW(kLine, MbStrToWStr(m), L"加算", L"add");
    case kWP: return CkOpTypeOprndOneWP(kLine, MbStrToWStr(m), L"加算", L"add");
    case kNA: return CkOpTypeOprndOneNA(kLine, m, "加算", "add");
    case kAP: return CkOpTypeOprndOneAP(kLine, m, "加算", "add");
    default: return CkOpTypeOprndOne(kLine, m);
  }
}

// One row: the expected text per engine index, held as CP932 and converted by U8 before the
// compare, and the error count per engine, which is also the expected return. priorErrors presets
// ErrorKazu and commaCheck sets CkCommaNeeded; rows that omit them get 0 and true.
struct FirstCase {
  const char* name;
  int lang;
  std::string op1;
  Texts text;  // CP932
  Ints errors;
  int priorErrors = 0;
  bool commaCheck = true;
};

// Tail of the register-name refusal, printed after the quoted operand, as in the " \"GR8,\"" rows.
const std::string kM3En = " An exact general register name is expected at the right side of ADDA. \n";
// 34 characters is more than the comma check's copy holds. The wide engines print the wcscpy_s
// error first, and every engine still counts only the one refusal.
const std::string kLong = "GR1AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA,";  // 34 characters

// The counts show which findings are counted. GR8 and GR9 get a second, explaining line but only
// one error. A small letter or a leading digit adds a counted error, making 2. GR1X and GR12, get
// the refusal alone.
const FirstCase kCases[] = {
    {"register with its comma", 1, "GR1,", All(""), Each(0)},
    {"answers the running counter", 1, "GR1,", All(""), Each(3), 3},
    {"no comma, nothing after", 1, "GR1",
     WN(kEE + "A comma is expected at the right side of GR1. \n" + kEE +
            "An operand is expected at the right side of ADDA. \n",
        "Error: line= 5: A comma is expected at the right side of GR1. \n" + kEE +
            "An operand is expected at the right side of ADDA. \n"),
     Each(2)},
    {"no comma, Japanese", 0, "GR1",
     Texts{kJE + "GR1 の右にコンマが必要！\n" + kJE + "ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
           kJE + "GR1 の右にコンマが必要！\n" + kJE + "ADDA の右にオペランドが必要。\n",
           "エラー 5行目 GR1 の右にコンマが必要！\n" + kJE + "ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
           "エラー 5行目 GR1 の右にコンマが必要！\n" + kJE + "ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
           "エラー 5行目 GR1 の右にコンマが必要！\n" + kJE + "ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
     Each(2)},
    {"comma check switched off", 1, "GR1", All(kEE + "An operand is expected at the right side of ADDA. \n"), Each(1), 0,
     false},
    {"empty operand", 1, "",
     Texts{kEE + "A general register(GR0-GR7) is expected at the right side of ADDA. \n" + kEE + " \"\"" + kM3En,
           kEE + "A general register(GR0-GR7) is expected at the right side of ADDA. \n" + kEE + " \"\"" + kM3En,
           kEE + "A general register(GR0-GR7) is expected at the right side of ADDA. \n" + kEE + " \"\"" + kM3En,
           kEE + "A general register(GR0-GR7) is expected at the right side of ADDA. \n" + kEE + " \"\"" + kM3En,
           kEE + "There is not a GRn at the right side of ADDA. \n" + kEE + " \"\"" + kM3En},
     Each(2)},
    {"empty operand, Japanese", 0, "",
     All(kJE + "ADDA の右にレジスター名がない。\n" + kJE + " \"\" ADDA の右に正しいレジスター名が必要。\n"), Each(2)},
    {"GR8 is explained, not counted again", 1, "GR8,",
     All(kEE + " \"GR8,\"" + kM3En + kEE +
         "The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general register of comet2. \n"),
     Each(1)},
    {"GR9, Japanese", 0, "GR9,",
     All(kJE + " \"GR9,\" ADDA の右に正しいレジスター名が必要。\n" + kJE +
         " レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n"),
     Each(1)},
    {"small letters", 0, "gr1,",
     All(kJE + " \"gr1,\" ADDA の右に正しいレジスター名が必要。\n" + kJE + "gr1, 小文字がある。 小文字は CASL2 では使えない。\n"),
     Each(2)},
    {"small letters, English", 1, "gr1,",
     All(kEE + " \"gr1,\"" + kM3En + kEE + "gr1,: There is a small letter in it. It cannot be used in casl2.\n"),
     Each(2)},
    {"digit first", 1, "1GR,",
     All(kEE + " \"1GR,\"" + kM3En + kEE +
         "The first character must be a letter. A numerical is not allowed to be used as the 1st letter of a label "
         "of 1GR,. \n"),
     Each(2)},
    {"digit first, Japanese", 0, "1GR,",
     All(kJE + " \"1GR,\" ADDA の右に正しいレジスター名が必要。\n" + kJE +
         "1GR, レジスタ名（やラベル）の先頭文字に数字は使えない。\n"),
     Each(2)},
    {"more after the digit", 1, "GR1X", All(kEE + " \"GR1X\"" + kM3En), Each(1)},
    {"two digits", 1, "GR12,", All(kEE + " \"GR12,\"" + kM3En), Each(1)},
    {"operand too long for the comma copy", 1, kLong,
     WN("Error: wcscpy_s() in WCsCpy().  \n" + kEE + " \"" + kLong + "\"" + kM3En, kEE + " \"" + kLong + "\"" + kM3En),
     Each(1)},
};

}  // namespace

TEST(FirstOprnd, EveryEngineAnswersAsItsTableSays) {
  for (const FirstCase& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      // Each pass starts from a fresh request in the row's language before the counter and the
      // comma switch are set, so no row inherits the one before.
      ResetForRequest({.lang = c.lang});
      // Operand 2 is always DATA, so only operand 1 differs between rows.
      PutOps(e, kLine, {c.op1, "DATA", "", ""});
      CorrectScodeP->ErrorKazu = c.priorErrors;
      CorrectScodeP->CkCommaNeeded = c.commaCheck;
      // -99 matches no expected count, so the check fails unless the lambda assigns the answer.
      int result = -99;
      const std::string text = Captured([&] { result = RunFirst(e, "ADDA"); });
      // U8 converts the row's CP932 text before it is compared with the captured console output.
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      // The return equals the error counter, including errors counted before the call: with
      // priorErrors 3 the row expects 3.
      EXPECT_EQ(result, c.errors[e]);
      // The operand is the caller's to cut.
      EXPECT_EQ(GetLine(e).ops[0], c.op1);
    }
  }
}

// Only a GR0-GR7 name, alone or with a single comma, answers true. GR8, a doubled comma, an empty
// field and a label answer false in every engine, including the fifth, whose check is
// GRxLabelAllComma.
TEST(FirstOprnd, CommaCheckAnswersFalseForAnythingButALoneRegister) {
  struct {
    std::string op;
    bool answer;
  } const rows[] = {{"GR7,", true}, {"GR7", true}, {"GR8,", false}, {"GR1,,", false}, {"", false}, {"LABEL,", false}};
  for (const auto& r : rows) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(r.op + " / " + EngName(e));
      ResetForRequest({.lang = 1});
      PutOps(e, kLine, {r.op, "", "", ""});
      bool got = false;
      // Any printed text is captured and dropped; only the answer is checked.
      Captured([&] {
        switch (e) {
          case kNW: got = CkCommaNeededNW(kLine); break;
          case kWP: got = CkCommaNeededWP(kLine); break;
          case kNA: got = CkCommaNeededNA(kLine); break;
          case kAP: got = CkCommaNeededAP(kLine); break;
          default: got = GRxLabelAllComma(kLine); break;
        }
      });
      EXPECT_EQ(got, r.answer);
    }
  }
}

// Three analysers report findings on a name. AnalystNW and Analyst take the name as an argument,
// wide and narrow, while AnalystRegMoziNA reads operand 1 of line kLine, set here to "g8," on kNH.
TEST(FirstOprnd, AnalysisCountsItsFindingsOnEveryWidth) {
  ResetForRequest({.lang = 1});
  PutOps(kNH, kLine, {"g8,", "", "", ""});
  int nw = 0, na = 0, nh = 0;
  const std::string wide = Captured([&] { nw = AnalystNW(L"GR8x", kLine); });
  const std::string narrow = Captured([&] { na = Analyst("9ab", kLine); });
  Captured([&] { nh = AnalystRegMoziNA(kLine); });
  EXPECT_EQ(nw, 2);  // GR8 (uncounted) and the small letter
  EXPECT_EQ(na, 2);  // digit first and small letters
  EXPECT_EQ(nh, 1);  // small letters
  // The returns add to 5 but the counter gains only 4, because AnalystNW returns the GR8 finding
  // without counting it: 1 + 2 + 1.
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 4);
  EXPECT_EQ(wide,
            "Error : line 5: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general "
            "register of comet2. \nError : line 5: GR8x: There is a small letter in it. It cannot be used in casl2.\n");
  EXPECT_EQ(narrow,
            "Error : line 5: The first character must be a letter. A numerical is not allowed to be used as the 1st "
            "letter of a label of 9ab. \nError : line 5: 9ab: There is a small letter in it. It cannot be used in "
            "casl2.\n");
}
