// The constants of a DC line one by one, over the three members: the wide one of
// NaW, NWW and WP, the narrow one of AP and NA, and NH's over its DC table.
#include <array>
#include <optional>

#include "DcTestKit.h"
#include "directives/DcConst.h"
#include "image/AdrResolve.h"

namespace {

using namespace dctest;

// Indexes into the per-member arrays of each case: kW picks the wide walk, kA the narrow walk and
// kH the NH walk over its DC table, while kWhos is their count and sizes kWhoName, Texts3 and
// Ints3.
enum Who { kW, kA, kH, kWhos };
// Used only in SCOPED_TRACE, so a failing assertion shows which member produced it; the order must
// follow Who.
const char* const kWhoName[kWhos] = {"wide", "narrow", "NH"};

// The items of the DC line at kLine (NH: entry 0 of the DC table, naming kLine).
void PutItems(const std::vector<std::string>& items) {
  // PutItems only appends to the line's item lists, so it relies on the ResetForRequest before it
  // to start them empty.
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  // Each item is written three ways so that one list serves every member: as a wide record and a
  // narrow record on kLine, and as a row of NH's DC table.
  for (const std::string& t : items) {
    ConstItemW w;
    w.Text = MbStrToWStr(t);
    // Wide items are tagged "Const" and narrow ones "AdrConst" whatever their text, character
    // constants such as "'A'" included; the walks here see the tags PutItems gives, not those a
    // list split would give.
    w.DataTypeStrFlag = L"Const";
    bd.vecSrcW[kLine].vecOprndAtDC.push_back(w);
    ConstItemA a;
    a.Text = t;
    a.DataTypeStrFlag = "AdrConst";
    bd.vecSrcA[kLine].vecOprndAtDC.push_back(a);
  }
  // Entry 0 of the DC table names kLine, which is why RunWalk hands the NH walk 0 rather than
  // kLine.
  cs.DcLine[0] = kLine;
  // At most 20 rows are copied, each through SetRow with 81, and the row after the last copied one
  // gets '\0' as its first character to end the list; {"#FF","ZZZ","1X"} fills rows 0 to 2 and
  // clears row 3, while 25 items would fill rows 0 to 19 and clear row 20.
  for (size_t k = 0; k < items.size() && k < 20; ++k) SetRow(cs.DcChH[0][k], 81, items[k]);
  cs.DcChH[0][items.size() < 20 ? items.size() : 20][0] = '\0';
}

// Runs one member and returns its result: the wide and narrow walks take the line itself, the NH
// walk takes the table entry PutItems filled.
int RunWalk(int who) {
  TCorrectScode& cs = *CorrectScodeP;
  return who == kW ? CkDC33NW(cs, kLine) : who == kA ? CkDC33NA(cs, kLine) : CkDC33(cs, 0);
}

using Texts3 = std::array<std::string, kWhos>;
using Ints3 = std::array<int, kWhos>;
// Same3 gives all three members one expected text and Per3 one text each in Who order; both pass
// every text through U8.
Texts3 Same3(const std::string& s) { return {U8(s), U8(s), U8(s)}; }
Texts3 Per3(const std::string& w, const std::string& a, const std::string& h) { return {U8(w), U8(a), U8(h)}; }
// Each3 repeats one number for all three members, for results and error counts.
Ints3 Each3(int v) { return {v, v, v}; }

// One row of the table: lang picks the message language (0 in the Japanese rows, 1 in the English
// ones), items are the constants put on the line, and text, result and errors are the captured
// output, the walk's return value and ErrorKazu, each indexed by Who.
struct Case {
  const char* name;
  int lang;
  std::vector<std::string> items;
  Texts3 text;
  Ints3 result;
  Ints3 errors;
};

// Every constant-level message starts with this head, and the item's number follows it directly,
// so "1:" names the first item of the line.
#define HEAD "Error : line 5:  Constant Nr="
// The undefined-name message for item k named q; A3_END closes it, and only NH puts A3_NH between
// the two parts.
#define A3_EN(k, q) HEAD k ": Undefined address constant  \"" q "\"  It is neither label nor program name. "
#define A3_END(q) "Make sure of your spelling of  \"" q "\" . \n"
#define A3_NH "An address constant must be one of the labels in the program.  "
// The wide and narrow walks add this sentence after the non-alphanumeric message for a
// double-quoted constant; NH words it differently, so its text is written out in full in that row.
#define X2_EN                                                                                              \
  "A string constant, also called a literal string constant, is a sequence of characters surrounded by " \
  "single quotes, as in 'ABC'. The literal string constant is not correctly closed. \n"
// The head shared by the three messages of the row whose first item is "'A'B".
#define C1_EN_HEAD HEAD "1:    \"'A'B\"   "

// Reading the rows: a walk returns 0 while it finds only constant-level faults and goes on to
// later items; a non-alphanumeric start or an unclosed character constant makes it return 1, and
// undefined names make it return the error count. In {"#FF","ZZZ","1X"} the short hex and "ZZZ"
// give 2, and "1X" is never reported. In the "abc" rows the wide and narrow walks count two errors
// for a single printed message, while NH counts one.
std::vector<Case> Cases() {
  return {
      {"four hexadecimal digits pass", 1, {"#00FF", "#ABCD"}, Same3(""), Each3(0), Each3(0)},
      {"two hexadecimal digits", 1, {"#FF"},
       Per3(HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 letters in it. \n",
            HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 characters in it. \n",
            HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 letters in it. \n"),
       Each3(0), Each3(1)},
      {"one hexadecimal digit", 1, {"#0"},
       Same3(HEAD "1:  \"#0\"  A hexadecimal number is written in four letters. There is only one letter in it. \n"),
       Each3(0), Each3(1)},
      {"five hexadecimal digits", 1, {"#12345"},
       Same3(HEAD "1  \"#12345\"  A hexadecimal number should be written in four letters. There are 5 letters in it. \n"),
       Each3(0), Each3(1)},
      {"small letters are no hexadecimal digits; the walk goes on", 1, {"#00ff", "#GGGGG"},
       Same3(HEAD "1:  \"#00ff\" : A hexadecimal number is written in 0-9 and A-F. A hexadecimal number is written in "
                  "capital letter. \n" HEAD
                  "2:  \"#GGGGG\" : A hexadecimal number is written in 0-9 and A-F. A hexadecimal number is written in "
                  "capital letter. \n" HEAD
                  "2  \"#GGGGG\"  A hexadecimal number should be written in four letters. There are 5 letters in it. \n"),
       Each3(0), Each3(3)},
      {"too few hexadecimal digits, Japanese", 0, {"#FF"},
       Same3("エラー： 5 行目： 1 番目の定数：  \"#FF\"  16進数は4文字で記述する。2 文字しかない。\n"), Each3(0), Each3(1)},
      {"decimal numbers pass with no range test", 1, {"12", "+5", "-40000", "65536"}, Same3(""), Each3(0),
       Each3(0)},
      {"a sign alone is no decimal constant", 1, {"+", "-"},
       Same3(HEAD "1:  \"+\" : A sign mark(+, -) alone is not a decimal constant. Digits are needed at the right side "
                  "of the sign. \n" HEAD
                  "2:  \"-\" : A sign mark(+, -) alone is not a decimal constant. Digits are needed at the right side "
                  "of the sign. \n"),
       Each3(0), Each3(2)},
      {"a sign alone, Japanese", 0, {"-"},
       Same3("エラー： 5 行目： 1 番目の定数：  \"-\"  正負符号(+, -)だけでは10進定数にならない。符号の右に数字が必要。\n"),
       Each3(0), Each3(1)},
      {"a decimal constant with a letter among digits", 1, {"12A"},
       Per3(HEAD "1:  \"12A\" : There is non-numerical letter in the decimal constant. \n",
            HEAD "1:  \"12A\" : There is non-numerical letter in the decimal constant. \n",
            HEAD "1: There is non-numerical letter in the decimal constant. \n"),
       Each3(0), Each3(1)},
      {"a decimal constant with as many letters as digits", 1, {"1AB", "-X"},
       Per3("Error :  \"1AB\" line 5:  Constant Nr=1: A numeral cannot be the 1st letter of a label. There is a "
            "non-numeral character in the decimal number. \n"
            "Error :  \"-X\" line 5:  Constant Nr=2: A numeral cannot be the 1st letter of a label. There is a "
            "non-numeral character in the decimal number. \n",
            HEAD "1: A numeral cannot be the 1st letter of a label. There is a non-numeral character in the decimal "
                 "number. \n" HEAD
                 "2: A numeral cannot be the 1st letter of a label. There is a non-numeral character in the decimal "
                 "number. \n",
            HEAD "1: A numeral cannot be the 1st letter of a label. There is a non-numeral character in the decimal "
                 "number. \n" HEAD
                 "2: A numeral cannot be the 1st letter of a label. There is a non-numeral character in the decimal "
                 "number. \n"),
       Each3(0), Each3(2)},
      {"decimal faults, Japanese", 0, {"1AB", "12A"},
       Per3("エラー：  \"1AB\" 5 行目： 1 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  \n"
            "エラー： 5 行目： 2 番目の定数： : \"12A\" : 10進定数の中に数字以外の文字がある。\n",
            "エラー： 5 行目： 1 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  \n"
            "エラー： 5 行目： 2 番目の定数： : \"12A\" : 10進定数の中に数字以外の文字がある。\n",
            "エラー： 5 行目： 1 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  \n"
            "エラー： 5 行目： 2 番目の定数： 10進定数の中に数字以外の文字がある。\n"),
       Each3(0), Each3(2)},
      {"a small letter starts no constant; the items after it are not examined", 1, {"abc", "#1"},
       Per3("\nError : line 5: There is a non-alphanumeric character  in  \"abc\" . It is not allowed in CASL2.  \n",
            "\nError : line 5: There is a non-alphanumeric character  in  \"abc\" . It is not allowed in CASL2. \n",
            "\nError : line 5: There is a non-alphanumeric character  in  \"abc\" . It is not allowed in CASL2. \n"),
       Each3(1), {2, 2, 1}},
      {"a constant between double quotes", 1, {"\"AB\""},
       Per3("\nError : line 5: There is a non-alphanumeric character  in  \"\"AB\"\" . It is not allowed in CASL2.  \n" X2_EN,
            "\nError : line 5: There is a non-alphanumeric character  in  \"\"AB\"\" . It is not allowed in CASL2. \n" X2_EN,
            "\nError : line 5: There is a non-alphanumeric character  in  \"\"AB\"\" . It is not allowed in CASL2. \n"
            "A string constant, also called a string constant, is a sequence of characters surrounded by single "
            "quotes, as in 'ABC'. The literal string constant is not correctly closed. \n"),
       Each3(1), {2, 2, 1}},
      {"a constant between double quotes, Japanese", 0, {"\"AB\""},
       Per3("\nエラー： 5 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。 \n"
            "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n\n",
            "\nエラー： 5 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。\n"
            "文字列定数（またはリテラル）は' で始まりで ' で閉じる。\n",
            "\nエラー： 5 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。\n"
            "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n\n"),
       Each3(1), {2, 2, 1}},
      {"an undefined name ends the walk with the error count", 1, {"#FF", "ZZZ", "1X"},
       Per3(HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 letters in it. \n"
                 A3_EN("2", "ZZZ") A3_END("ZZZ"),
            HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 characters in it. \n"
                 A3_EN("2", "ZZZ") A3_END("ZZZ"),
            HEAD "1:  \"#FF\"  A hexadecimal number is written in four letters. There are only 2 letters in it. \n"
                 A3_EN("2", "ZZZ") A3_NH A3_END("ZZZ")),
       Each3(2), Each3(2)},
      {"an undefined name, Japanese", 0, {"ZZZ"},
       Per3("エラー： 5 行目： 1 番目の定数：  \"ZZZ\"   と一致するラベル又はプログラム名が存在しない。\nスペリングは正しいですか？ \n",
            "エラー： 5 行目： 1 番目の定数：  \"ZZZ\"   と一致するラベル又はプログラム名が存在しない。\nスペリングは正しいですか？ \n",
            "エラー： 5 行目： 1 番目の定数：  \"ZZZ\"   と一致するラベル又はプログラム名が存在しない。\n"
            "アドレス定数としては同じプログラム内のラベルのみが使える。\nスペリングは正しいですか？ \n"),
       Each3(1), Each3(1)},
      {"a label of the program", 1, {"LOOP1", "PRG"}, Same3(""), Each3(0), Each3(0)},
      {"a long and malformed name is still searched", 1, {"ABCDEFGHI", "A_B"},
       Per3(HEAD "1:  \"ABCDEFGHI\"  An address constant is written in 1 to 8 characters. There are 9 characters in "
                 "it. \n" A3_EN("1", "ABCDEFGHI") A3_END("ABCDEFGHI"),
            HEAD "1:  \"ABCDEFGHI\"  An address constant is written in 1 to 8 characters. There are 9 charcters in "
                 "it. \n" A3_EN("1", "ABCDEFGHI") A3_END("ABCDEFGHI"),
            HEAD "1:  \"ABCDEFGHI\"  An address constant is written in not more than eight letters. It is 9 "
                 "letter(s). \n" A3_EN("1", "ABCDEFGHI") A3_NH A3_END("ABCDEFGHI")),
       Each3(2), Each3(2)},
      {"a malformed label that exists", 1, {"A_B"},
       Same3(HEAD "1:  \"A_B\"  The address constant should be written in capital alphanumeric letters. \n"), Each3(0),
       Each3(1)},
      {"closed character constants pass, even ' and ''", 1, {"'A'", "'A''B'", "'", "''"}, Same3(""), Each3(0),
       Each3(0)},
      {"text after the closing apostrophe", 1, {"'A'B", "#1"},
       Per3(C1_EN_HEAD "A character constant is not correctly closed. There is another character at the right side of "
                       "the constant. Either a semicolon or a comma or a space is needed at the right side of the "
                       "character constant. Or the literal string is not correctly closed. Note! Apostrophe.  If you "
                       "want an apostrophe to appear within a character constant, you must type two apostrophes such "
                       "as ('') in a row. Spec. 2.3 (4) String Constant \n",
            C1_EN_HEAD "A character constant is not correctly closed. There is another character at the right side of "
                       "the constant. Either a semicolon or a comma or a space is needed at the right side of the "
                       "character constant. Or the literal charcter constant is not correctly closed. Note! "
                       "Apostrophe.  If you want an apostrophe to appear within a character constant, you must type "
                       "two apostrophes such as ('') in a row. Specification 2.3 (4) String Constant \n",
            C1_EN_HEAD "A string constant is not correctly closed. There is a string constant.  And there is another "
                       "string at the right side of the string constant. Either a semicolon or a comma or a space is "
                       "needed at the right side of the string constant. Or the literal string is not correctly "
                       "closed. Note! Apostrophe.  If you want an apostrophe to appear within a string constant, you "
                       "must type two apostrophes such as ('') in a row. Specification 2.3 (4) String Constant \n"),
       Each3(1), Each3(1)},
      {"an unclosed character constant, Japanese", 0, {"'AB"},
       Same3("エラー： 5 行目： 1 番目の定数：    \"'AB\"   文字定数が閉じた直後にさらに文字がある。 区切りとして空白又はコンマ又はセミコロンが必要。 "
             "あるいは、文字定数が正しく閉じていない。アポストロフィに着目：文字列定数の中では、アポストロフィ(')は２個続けて('')書く。"
             "仕様 2.3 (4) 文字定数 \n"),
       Each3(1), Each3(1)},
      {"an empty item is passed over; NH ends its list there", 1, {"  ", "abc"},
       Per3("\nError : line 5: There is a non-alphanumeric character  in  \"abc\" . It is not allowed in CASL2.  \n",
            "\nError : line 5: There is a non-alphanumeric character  in  \"abc\" . It is not allowed in CASL2. \n",
            "\nError : line 5: There is a non-alphanumeric character  in  \"  \" . It is not allowed in CASL2. \n"),
       Each3(1), {2, 2, 1}},
  };
}

// Each case runs once per member on a fresh state: the case's language, a program whose label list
// holds "LOOP1" and "A_B", which the lookups find, and then the items.
TEST(DcConstFamily, EveryMember) {
  for (const Case& c : Cases()) {
    for (int who = 0; who < kWhos; ++who) {
      // The trace names both the case and the member, so a failure inside the double loop can be
      // located.
      SCOPED_TRACE(std::string(c.name) + " / " + kWhoName[who]);
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutProgram("", {"", "LOOP1", "A_B"});
      PutItems(c.items);
      // -9 is a value no walk returns here, so a walk that never assigns r fails the result check
      // instead of passing as 0.
      int r = -9;
      // Captured runs the lambda and returns everything it printed, and the whole text is
      // compared, so every blank and newline in the expected texts counts.
      const std::string text = Captured([&] { r = RunWalk(who); });
      EXPECT_EQ(text, c.text[who]);
      EXPECT_EQ(r, c.result[who]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[who]);
      // None of the three walks keeps message records here; their findings reach only the printed
      // text and ErrorKazu.
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
  // Each test here leaves lang 0 behind on exit.
  ResetForRequest({.lang = 0, .nhRows = true});
}

// A label found marks its line; a name of another program marks that program as
// called and the DC line itself (NH knows no program names there).
TEST(DcConstFamily, MarksOfTheNamesFound) {
  for (int who = 0; who < kWhos; ++who) {
    SCOPED_TRACE(kWhoName[who]);
    ResetForRequest({.lang = 1, .nhRows = true});
    PutProgram("", {"", "LOOP1"});
    // "SUB" is loaded as a second program, at index 1 of vecPrgW and vecPrgA, next to the program
    // PutProgram sets up at index 0.
    enginekit::LoadPrgs({{.start = 0, .end = 0, .name = "SUB"}}, {});
    PutItems({"LOOP1", "SUB"});
    const std::string text = Captured([&] { RunWalk(who); });
    TBasicData& bd = *BasicDataP;
    if (who == kH) {
      EXPECT_EQ(CorrectScodeP->LabelRefKazu[2], 1);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
      EXPECT_NE(text.find("\"SUB\""), std::string::npos);
    } else {
      const bool wide = who == kW;
      EXPECT_EQ(text, "");
      EXPECT_TRUE(wide ? bd.vecSrcW[2].LabelInUse : bd.vecSrcA[2].LabelInUse);
      EXPECT_TRUE(wide ? bd.vecPrgW[1].IsCalled : bd.vecPrgA[1].IsCalled);
      EXPECT_TRUE(wide ? bd.vecSrcW[kLine].LabelInUse : bd.vecSrcA[kLine].LabelInUse);
      EXPECT_FALSE(wide ? bd.vecPrgW[0].IsCalled : bd.vecPrgA[0].IsCalled);
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The constant names the first line of its program that carries the label, whether the
// pipeline holds the program's index of labels or each lookup makes its own; a label on
// the END line lies outside the program's lines and is not found.
TEST(DcConstFamily, TheFirstLabelledLineOfTheProgramIsTheOneFound) {
  // Both walks run without and with a kept index. keep is built before the walk and destroyed at
  // the end of the iteration, so only the kept pass runs while an AdrNameKeep made from wide and
  // kPrgNamesAndLabels is alive.
  for (const bool kept : {false, true}) {
    for (const int who : {kW, kA}) {
      SCOPED_TRACE(std::string(kWhoName[who]) + (kept ? " / kept" : " / own"));
      const bool wide = who == kW;
      ResetForRequest({.lang = 1, .nhRows = true});
      PutProgram("", {"", "TWICE", "", "", "TWICE", "", "", "LAST"});
      PutItems({"TWICE", "LAST"});
      std::optional<AdrNameKeep> keep;
      if (kept) keep.emplace(wide, AdrKept::kPrgNamesAndLabels);
      const std::string text = Captured([&] { RunWalk(who); });
      // Reads LabelInUse from the records of the walk under test.
      auto marked = [&](int i) { return wide ? BasicDataP->vecSrcW[i].LabelInUse : BasicDataP->vecSrcA[i].LabelInUse; };
      EXPECT_TRUE(marked(2));
      EXPECT_FALSE(marked(5));
      EXPECT_FALSE(marked(kEnd));
      EXPECT_EQ(text, std::string(A3_EN("2", "LAST")) + A3_END("LAST"));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The items themselves are never changed by the check.
TEST(DcConstFamily, ItemsStayAsTheyWere) {
  // One wide walk is enough here, because the check concerns what the walk leaves behind rather
  // than what it prints.
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("");
  PutItems({" #FF ", "'A'B"});
  Captured([] { CkDC33NW(*CorrectScodeP, kLine); });
  const auto& items = BasicDataP->vecSrcW[kLine].vecOprndAtDC;
  // The blanks around " #FF ", the text after the closing apostrophe of "'A'B" and the tag must
  // all still be in the items as PutItems wrote them.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text, L" #FF ");
  EXPECT_EQ(items[0].DataTypeStrFlag, L"Const");
  EXPECT_EQ(items[1].Text, L"'A'B");
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
