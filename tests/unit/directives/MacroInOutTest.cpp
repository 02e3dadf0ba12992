// IN and OUT over every engine's member: the comma rules, the operand checks and the
// expansion, on a file of two programs:
//   line 0 PRG  START            (address 0, 1 word)
//   line 1      IN/OUT <ops>     (1, 12 words)
//   line 2 BUF  DS 10            (13)
//   line 3 LEN  DS 1             (23)
//   line 4      END
//   line 5 OTHER START; line 6 XBUF DS 1; line 7 END
#include "directives/DirectiveLines.h"
#include "directives/Macro.h"
#include "MacroTestKit.h"

namespace {

using namespace d3test;

constexpr int kIo = 1;  // the IN/OUT line

enum Step { kComma, kCheck1, kCheck2, kExpand };

// Runs one step for one engine, looked up by engine index. The check step gets the operand number
// (1 or 2) as its third argument.
int RunStep(Step s, int e, TCorrectScode& cs) {
  // Each table lists one member per engine in the order NW, WP, NA, AP, NH, the same index order
  // the loops use.
  static const Members comma{macro2NWCS, macro2NWPCS, macro2NACS, macro2APCS, InOutCommaNH};
  static const Members expand{InOut1NW, InOut1NWP, InOut1NA, InOut1, InOut1NH};
  using Check = int (*)(TCorrectScode&, int, int);
  static const std::array<Check, kEngs> check{CkInOutAdrConstNW, address3_ckNWP, CkInOutAdrConstNA, address3_ck,
                                              CkMacroOprndNH};
  switch (s) {
    case kComma: return comma[e](cs, kIo);
    case kCheck1: return check[e](cs, kIo, 1);
    case kCheck2: return check[e](cs, kIo, 2);
    default: return expand[e](cs, kIo);
  }
}

void PutPrograms(int e, const std::string& opcode, const std::array<std::string, 3>& ops) {
  PutFile(e,
          {{{"PRG", "START", {"", "", ""}, 1, 0, 0},
            {"", opcode, ops, 12, 1, 1},
            {"BUF", "DS", {"10", "", ""}, 10, 13, 13},
            {"LEN", "DS", {"1", "", ""}, 1, 23, 23},
            {"", "END", {"", "", ""}, 0, 24, 24}},
           {{"OTHER", "START", {"", "", ""}, 1, 0, 24}, {"XBUF", "DS", {"1", "", ""}, 1, 1, 25}, {"", "END", {"", "", ""}, 0}}},
          {0, 24});
}

// Wide engines mark a referenced label on the wide records and narrow engines on the narrow
// records; NH counts references per line in LabelRefKazu, so any count other than zero counts as
// referenced.
bool Referenced(int e, int line) {
  if (e == kNW || e == kWP) return BasicDataP->vecSrcW[line].LabelInUse;
  if (e == kNA || e == kAP) return BasicDataP->vecSrcA[line].LabelInUse;
  return CorrectScodeP->LabelRefKazu[line] != 0;
}

// NH keeps its expansion words outside the line records, so they are fetched through MacroWordsNH.
std::vector<int> Words(int e) { return e == kNH ? MacroWordsNH() : GetLine(e, kIo).wordValues; }

// IN and OUT differ only in word 9 (1 against 2). Words 5 and 7 are BUF's address 13 and LEN's
// address 23.
const std::vector<int> kInWords{0x7001, 0, 0x7002, 0, 0x1210, 13, 0x1220, 23, 0xF000, 1, 0x7120, 0x7110};
const std::vector<int> kOutWords{0x7001, 0, 0x7002, 0, 0x1210, 13, 0x1220, 23, 0xF000, 2, 0x7120, 0x7110};
// The prefix an expansion leaves when operand 1 fails: it stops after five words.
const std::vector<int> kFive{0x7001, 0, 0x7002, 0, 0x1210};
// The prefix when operand 2 fails: seven words, with operand 1's address already in place.
const std::vector<int> kSeven{0x7001, 0, 0x7002, 0, 0x1210, 13, 0x1220};

// Texts of the NW member, of WP, of the narrow members (NH without the last line end).
struct T3 {
  const char* nw;
  const char* wp;
  const char* narrow;
};
// Spreads three texts over the five engine columns as NW, WP, narrow, narrow, NH. The NH text is
// the narrow text without its final newline, and it is stored in keep because Texts holds raw
// pointers.
Texts Cols(const T3& t) {
  static std::vector<std::string> keep;  // the NH texts cut here live as long as the tests
  std::string nh = t.narrow;
  if (!nh.empty() && nh.back() == '\n') nh.pop_back();
  keep.push_back(nh);
  return Texts{t.nw, t.wp, t.narrow, t.narrow, keep.back().c_str()};
}
// One text for every engine except NH, whose copy loses only the final newline.
Texts Same3(const char* s) { return Cols({s, s, s}); }

struct Case {
  const char* name;
  Step step;
  int lang;
  const char* opcode;
  // The three operand fields as the line holds them before the step.
  std::array<std::string, 3> ops;
  Texts text;
  int result;
  // ErrorKazu expected after the step.
  int errors;
  int warnings = 0;
  // Preset into ErrorKazu before the step, to show what a step does once an error is already
  // counted.
  int priorErrors = 0;
  // the operands after the step, per engine (nullptr: not looked at)
  std::array<std::array<const char*, 3>, kEngs> opsAfter{};
  const std::vector<int>* words = nullptr;  // the expansion's words
};

// The same expected operands for all five engines.
#define ALL_OPS(a, b, c) {{{a, b, c}, {a, b, c}, {a, b, c}, {a, b, c}, {a, b, c}}}
#define COMMA_A_EN                                                                                          \
  "Error : line 2: A comma is expected at the right side of the first operand. Each of the IN and OUT macro " \
  "instructions takes two operands. \n"
#define COMMA_B_EN \
  "Warning : line 2: A comma at the right side of the second operand is of no use.  It should be deleted. \n"

const Case kCases[] = {
    // ---- comma rules ----
    {"commas cut", kComma, 1, "IN", {"BUF,", "LEN", ""}, All(""), 0, 0, 0, 0, ALL_OPS("BUF", "LEN", "")},
    {"a blank and a comma after operand 1", kComma, 1, "IN", {"BUF ,", "LEN", ""}, All(""), 0, 0, 0, 0,
     ALL_OPS("BUF", "LEN", "")},
    {"no comma after operand 1: an error, and on", kComma, 1, "OUT", {"BUF", "LEN", ""}, Same3(COMMA_A_EN), 0, 1, 0, 0,
     ALL_OPS("BUF", "LEN", "")},
    {"no operand at all", kComma, 1, "IN", {"", "", ""}, Same3(COMMA_A_EN), 0, 1, 0, 0, ALL_OPS("", "", "")},
    {"no comma after operand 1, Japanese", kComma, 0, "IN", {"BUF", "LEN", ""},
     Same3("エラー： 2 行目： マクロ命令の１番目のオペランドの右にコンマが必要です。　IN と OUT のマクロ命令はオペランドを"
           "2つとる。\n"),
     0, 1},
    {"a comma after operand 2", kComma, 1, "IN", {"BUF,", "LEN,", "X"}, Same3(COMMA_B_EN), 0, 0, 1, 0,
     ALL_OPS("BUF", "LEN", "X")},
    {"a comma after operand 2, Japanese", kComma, 0, "IN", {"BUF,", "LEN,", ""},
     Same3("警告： 2 行目： 二つ目のオペランドの右のコンマは不要です。空白が適切です。 \n"), 0, 0, 1},
    {"a blank and a comma after operand 2: AP and WP keep the blank", kComma, 1, "IN", {"BUF,", "LEN ,", ""},
     Same3(COMMA_B_EN), 0, 0, 1, 0,
     {{{"BUF", "LEN", ""}, {"BUF", "LEN ", ""}, {"BUF", "LEN", ""}, {"BUF", "LEN ", ""}, {"BUF", "LEN", ""}}}},
    {"a blank after operand 2 drops operand 3", kComma, 1, "IN", {"BUF,", "LEN ", "X"}, All(""), 0, 0, 0, 0,
     ALL_OPS("BUF", "LEN", "")},
    {"an opcode that is no macro", kComma, 1, "NOP", {"BUF,", "LEN", ""},
     {"Error : line 2: NOP is not a macro instruction in casl2. \n",
      "Error : line 2: NOP is not a macro instruction in casl2. \n",
      "Error : line 2: NOP is not a macro instruction in casl2. \n",
      "Error : line 2: NOP is not a macro instruction in casl2. \n", "Error : line 2: NOP is not a macro instruction. "},
     1, 1},
    {"an opcode that is no macro, Japanese", kComma, 0, "in", {"BUF,", "LEN", ""},
     Same3("エラー： 2 行目： 該当するマクロ命令がない。\n"), 1, 1},

    // ---- operand checks ----
    {"a label passes", kCheck1, 1, "IN", {"BUF", "LEN", ""}, All(""), 0, 0},
    {"a register", kCheck1, 1, "IN", {"GR1", "LEN", ""},
     Cols({"Error : line 2: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro instruction. "
           "An operand of a macro must be a label in the program. (Spec. 2-4) \n",
           "Error : line 2: IN\nGR0-GR7 are reserved words.  They cannot be used as an operand of the macro "
           "instruction. \nEvery operand of macro instructions must be a label in the program. (Spec. of CASL2  2-4) "
           "\n",
           "Error : line 2: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro instruction. "
           "An operand of a macro must be a label in the program. (Spec. 2-4) \n"}),
     1, 1},
    {"a register, Japanese", kCheck2, 0, "OUT", {"BUF", "GR7", ""},
     Cols({"エラー： 2 行目： OUT マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。ラベル で指定する。（仕様2-4）\n",
           "エラー： 2 行目： : OUT\n マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。\nマクロ命令のオペランドは"
           "ラベル で指定する。（CASL2の仕様 2-4）\n",
           "エラー： 2 行目： OUT マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。ラベル で指定する。（仕様2-4）\n"}),
     1, 1},
    {"GR8 is a label", kCheck1, 1, "IN", {"GR8", "LEN", ""}, All(""), 0, 0},
    {"nine letters", kCheck1, 1, "IN", {"ABCDEFGHI", "LEN", ""},
     Cols({"Error : line 2: An address constant(or a label) must be written in eight letters or less. There are 9 "
           "characters in  \"ABCDEFGHI\" . \n",
           "Error : line 2: \nAn address constant(or a label) must be written in eight letters or less. \nThere are 9 "
           "characters in  \"ABCDEFGHI\" . \n",
           "Error : line 2: An address constant(or a label) must be written in eight letters or less. There are 9 "
           "characters in ABCDEFGHI. \n"}),
     1, 1},
    {"nine letters, Japanese", kCheck2, 0, "IN", {"BUF", "ABCDEFGHI", ""},
     Cols({"エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。\n",
           "エラー： 2 行目：  \"ABCDEFGHI\" \nアドレス定数は８文字以内の制限がある。\n9 文字ある。\n",
           "エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。\n"}),
     1, 1},
    {"a character outside the capitals and digits", kCheck1, 1, "IN", {"BU_F", "LEN", ""},
     Cols({"BU_F: Error : line 2: There is non-capital and non-alphanumeric character in the address constant. \n",
           "Error : line 2:  \"BU_F\" : \nThere is non-capital and non-alphanumeric character in the address constant. "
           "\n",
           "BU_F: Error : line 2: There is non-capital and non-alphanumeric character in the address constant. \n"}),
     0, 1},
    {"a bad character and too long: both", kCheck1, 0, "IN", {"ABCDEFGH_", "LEN", ""},
     {"ABCDEFGH_: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。\n",
      "エラー： 2 行目：  \"ABCDEFGH_\" : \nアドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 2 行目：  \"ABCDEFGH_\" \nアドレス定数は８文字以内の制限がある。\n9 文字ある。\n",
      "ABCDEFGH_: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。\n",
      "ABCDEFGH_: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。\n",
      "ABCDEFGH_: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。"
      "エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。"},
     1, 2},
    {"a literal", kCheck1, 1, "OUT", {"=#0041", "LEN", ""},
     Same3("Error : line 2: An operand of IN must be a label in the program. (Spec. 2-4) An operand of OUT must be a "
           "label in the program. (Spec. 2-4) \n"),
     1, 1},
    {"a number, Japanese: NaW/NWW put a colon first", kCheck2, 0, "OUT", {"BUF", "12", ""},
     Cols({"エラー： 2 行目： : IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n",
           "エラー： 2 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n",
           "エラー： 2 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n"}),
     1, 1},
    {"a signed number", kCheck1, 1, "IN", {"-5", "LEN", ""},
     Same3("Error : line 2: An operand of IN must be a label in the program. (Spec. 2-4) An operand of OUT must be a "
           "label in the program. (Spec. 2-4) \n"),
     1, 1},
    {"a sign without digit, small letters, another literal: for the expansion", kCheck1, 1, "IN", {"-X", "LEN", ""},
     All(""), 0, 0},
    {"small letters: for the expansion", kCheck1, 1, "IN", {"buf", "LEN", ""}, All(""), 0, 0},
    {"an empty operand", kCheck2, 1, "IN", {"BUF", "", ""},
     Cols({"Error : line 2: IN takes two operands. \n", "Error : line 2: \nIN takes two operands. \n",
           "Error : line 2: IN takes two operands. \n"}),
     1, 1},
    {"an empty operand, Japanese", kCheck2, 0, "IN", {"BUF", "", ""},
     Cols({"エラー： 2 行目： : IN はオペランドを二つ必要とする。  \n",
           "エラー： 2 行目： : \nIN はオペランドを二つ必要とする。  \n",
           "エラー： 2 行目： IN はオペランドを二つ必要とする。  \n"}),
     1, 1},
    {"an empty operand after an earlier error is left alone", kCheck2, 1, "IN", {"BUF", "", ""}, All(""), 1, 1, 0, 1},

    // ---- expansion ----
    {"IN: twelve words", kExpand, 1, "IN", {"BUF", "LEN", ""}, All(""), 0, 0, 0, 0, {}, &kInWords},
    {"OUT: SVC 2", kExpand, 1, "OUT", {"BUF", "LEN", ""}, All(""), 0, 0, 0, 0, {}, &kOutWords},
    {"operand 1 undefined", kExpand, 1, "IN", {"BUFX", "LEN", ""},
     Cols({"Error : line 2:  \"BUFX\"  is an undefined address constant. Neither label nor program name is identical "
           "with the address constant. Make sure of your spelling of  \"BUFX\" . \n",
           "Error : line 2: \n \"BUFX\"  is an undefined address constant. \nNeither label nor program name is identical "
           "with the address constant. \nMake sure of your spelling of  \"BUFX\" . \n\n",
           "Error : line 2:  \"BUFX\"  is an undefined address constant. Neither label nor program name is identical "
           "with the address constant. Make sure of your spelling of  \"BUFX\" . \n"}),
     1, 1, 0, 0, {}, &kFive},
    {"operand 1 undefined, Japanese", kExpand, 0, "IN", {"BUFX", "LEN", ""},
     Cols({"エラー： 2 行目： アドレス定数  \"BUFX\"  と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ \n",
           "エラー： 2 行目： アドレス定数  \"BUFX\"  と一致するラベルが存在しない。\nラベルのミススペリングではありませんか？ "
           "\n\n",
           "エラー： 2 行目： アドレス定数 BUFX と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ \n"}),
     1, 1, 0, 0, {}, &kFive},
    {"a label of another program", kExpand, 1, "IN", {"BUF", "XBUF", ""},
     Cols({"Error : line 2:  \"XBUF\"  is an undefined address contant. There is not any label or any programming name "
           "which is identical with the address contant. \n",
           "Error : line 2: \n \"XBUF\"  is an undefined address contant. \nThere is not any label or any programming "
           "name which is identical with the address contant. \n",
           "Error : line 2:  \"XBUF\"  is an undefined address contant. There is not any label or any programming name "
           "which is identical with the address contant. \n"}),
     1, 1, 0, 0, {}, &kSeven},
    {"operand 2 undefined, Japanese", kExpand, 0, "IN", {"BUF", "OTHER", ""},
     Cols({"エラー： 2 行目： アドレス定数  \"OTHER\"  と一致するラベルが存在しない。\n",
           "エラー： 2 行目： \nアドレス定数  \"OTHER\"  と一致するラベルが存在しない。\n",
           "エラー： 2 行目： アドレス定数 OTHER と一致するラベルが存在しない。\n"}),
     1, 1, 0, 0, {}, &kSeven},
    {"a register: the check has said it", kExpand, 1, "IN", {"GR1", "LEN", ""}, All(""), 1, 0, 0, 0, {}, &kFive},
    {"operand 1 empty", kExpand, 0, "IN", {"", "LEN", ""},
     Cols({"エラー： 2 行目： : IN はオペランドを二つ必要とする。　\n", "エラー： 2 行目： : \nIN はオペランドを二つ必要とする。　\n",
           "エラー： 2 行目： IN はオペランドを二つ必要とする。　\n"}),
     1, 1, 0, 0, {}, &kFive},
    {"operand 2 empty after an earlier error", kExpand, 1, "IN", {"BUF", "", ""}, All(""), 1, 1, 0, 1, {}, &kSeven},
    {"operand 1 in small letters", kExpand, 1, "IN", {"buf", "LEN", ""},
     Cols({"Error : line 2:  \"buf\"  is not an address constant. \n",
           "Error : line 2: \n \"buf\"  is not an address constant. \n", "Error : line 2: buf is not an address constant. \n"}),
     1, 1, 0, 0, {}, &kFive},
    {"operand 2 a number, Japanese", kExpand, 0, "OUT", {"BUF", "12", ""},
     Cols({"エラー： 2 行目：  \"12\"  はアドレス定数ではない。\n", "エラー： 2 行目： \n \"12\"  はアドレス定数ではない。\n\n",
           "エラー： 2 行目： 12 はアドレス定数ではない。\n"}),
     1, 1, 0, 0, {}, &kSeven},
    {"an opcode that is neither IN nor OUT: English whatever the language, not counted", kExpand, 0, "NOP",
     {"BUF", "LEN", ""},
     Cols({"Error : line 2: An unknown error has happened in InOut1(i). Please check the source program in it.\n",
           "Error : line 2: \nAn unknown error has happened in InOut1(i). \nPlease check the source program in it.\n",
           "Error : line 2: An unknown error has happened in InOut1(i). Please check the source program in it.\n"}),
     1, 0, 0, 0, {}, nullptr},
};

TEST(InOutFamily, CommaRulesChecksAndExpansionOfEveryEngineMember) {
  for (const Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutPrograms(e, c.opcode, c.ops);
      // Sets any error the case assumes was counted before the step.
      CorrectScodeP->ErrorKazu = c.priorErrors;
      // -9 stays only if the step never ran; no step returns it.
      int result = -9;
      std::string text = Captured([&] { result = RunStep(c.step, e, *CorrectScodeP); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings);
      LineOut out = GetLine(e, kIo);
      if (c.step == kComma) {
        // The comma step leaves the line's word count at twelve.
        EXPECT_EQ(out.words, 12);
      }
      for (int k = 0; k < 3; ++k) {
        if (c.opsAfter[e][k] != nullptr) {
          EXPECT_EQ(out.ops[k], c.opsAfter[e][k]) << "operand " << k + 1;
        }
      }
      if (c.words != nullptr) {
        // Checked only for cases that list an expansion.
        EXPECT_EQ(Words(e), *c.words);
      }
    }
  }
  // Leaves the shared objects reset, with language 0, for the next test.
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(InOutFamily, ExpansionMarksItsLabelsAndRebuildsOnASecondPass) {
  const Members expand{InOut1NW, InOut1NWP, InOut1NA, InOut1, InOut1NH};
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    // Operand 2 is the program's own name, so the expansion must resolve it to the START line.
    PutPrograms(e, "IN", {"BUF", "PRG", ""});
    expand[e](*CorrectScodeP, kIo);
    EXPECT_TRUE(Referenced(e, 2));
    EXPECT_TRUE(Referenced(e, 0));
    EXPECT_FALSE(Referenced(e, 3));
    if (e == kNH) continue;
    // The program's own name is its START line's address; the labelled lines' addresses
    // go into the records of words 6 and 8.
    expand[e](*CorrectScodeP, kIo);
    LineOut out = GetLine(e, kIo);
    EXPECT_EQ(out.wordValues.size(), 12u);
    // Word 7 (0-based) holds PRG's address, which is 0 because its START line is at address 0.
    EXPECT_EQ(out.wordValues[7], 0);
    EXPECT_EQ(out.wordTexts[0], Wide(e) ? "MacroINorOUT" : "MacroIN");
    // The 0-based vecWord[5] is word 6, and its record carries BUF's relative and absolute address
    // 13.
    const WordRec& w6 = Wide(e) ? BasicDataP->vecSrcW[kIo].vecWord[5] : BasicDataP->vecSrcA[kIo].vecWord[5];
    EXPECT_EQ(w6.RelAdr, 13);
    EXPECT_EQ(w6.AbAdr, 13);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The expansion names the first line of its own program that carries the label, whether
// the pipeline holds the program's index of labels or each lookup makes its own; a label
// on the END line lies outside the program's lines and is not found.
TEST(InOutFamily, TheFirstLabelledLineOfTheProgramIsTheOneFound) {
  const Members expand{InOut1NW, InOut1NWP, InOut1NA, InOut1, InOut1NH};
  const Texts lastUndefined =
      Cols({"Error : line 2:  \"LAST\"  is an undefined address contant. There is not any label or any programming name "
            "which is identical with the address contant. \n",
            "Error : line 2: \n \"LAST\"  is an undefined address contant. \nThere is not any label or any programming "
            "name which is identical with the address contant. \n",
            "Error : line 2:  \"LAST\"  is an undefined address contant. There is not any label or any programming name "
            "which is identical with the address contant. \n"});
  // The pass runs once with kept false and once with kept true for the four record-based engines.
  // NH is left out of this test.
  for (const bool kept : {false, true}) {
    for (int e : {kNW, kWP, kNA, kAP}) {
      SCOPED_TRACE(std::string(EngName(e)) + (kept ? " / kept" : " / own"));
      const bool wide = Wide(e);
      ResetForRequest({.lang = 1, .nhRows = true});
      PutFile(e,
              {{{"PRG", "START", {"", "", ""}, 1, 0, 0},
                {"", "IN", {"TWICE", "LAST", ""}, 12, 1, 1},
                {"TWICE", "DS", {"1", "", ""}, 1, 13, 13},
                {"TWICE", "DS", {"1", "", ""}, 1, 14, 14},
                {"LAST", "END", {"", "", ""}, 0, 15, 15}},
               {{"SUB", "START", {"", "", ""}, 1, 0, 15}, {"", "END", {"", "", ""}, 0}}},
              {0, 15});
      const HeldNames names(kept, wide);
      int result = -9;
      const std::string text = Captured([&] { result = expand[e](*CorrectScodeP, kIo); });
      EXPECT_EQ(text, U8(lastUndefined[e]));
      EXPECT_EQ(result, 1);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
      // Operand 1 resolves to the first TWICE line, 13, and the expansion stops at the seven-word
      // prefix because LAST is not found.
      EXPECT_EQ(Words(e), (std::vector<int>{0x7001, 0, 0x7002, 0, 0x1210, 13, 0x1220}));
      // Only the first TWICE line is marked; the second TWICE line and the END line stay unmarked.
      for (int l : {2, 3, 4}) EXPECT_EQ(Referenced(e, l), l == 2) << "line " << l;
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// NH computes a label's address from the program's start and the words before it, and
// keeps it as the label's address.
TEST(InOutFamily, NhLabelAddressesFromTheWordCounts) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kNH, "OUT", {"LEN", "BUF", ""});
  // 40000 plus the label offsets gives addresses above 32767, which shows how NH stores them.
  BasicDataP->PrgStartAdrNH[0] = 40000;  // shown as a 16-bit word in the area
  InOut1NH(*CorrectScodeP, kIo);
  const std::vector<int> words = MacroWordsNH();
  ASSERT_EQ(words.size(), 12u);
  // Operand 1 is LEN: 40000 + 23 = 40023. The word holds it cast to a signed 16-bit value, so the
  // comparison casts the same way.
  EXPECT_EQ(words[5], static_cast<int16_t>(40023));
  // Operand 2 is BUF: 40000 + 13 = 40013.
  EXPECT_EQ(words[7], static_cast<int16_t>(40013));
  EXPECT_EQ(CorrectScodeP->LabelAdr[3], 40023);
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(InOutFamily, WpRecordsOfTheChecksAndTheExpansion) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kWP, "IN", {"BU_F", "GR1", ""});
  Captured([] {
    address3_ckNWP(*CorrectScodeP, kIo, 1);
    address3_ckNWP(*CorrectScodeP, kIo, 2);
    InOut1NWP(*CorrectScodeP, kIo);
  });
  // Each record appears as its head, its subject in brackets, then its lines separated by "/", and
  // each record ends with "|". The register record has an empty subject.
  EXPECT_EQ(RecordTexts(),
            "Error: [ \"BU_F\" ]Error : line 2:  \"BU_F\" : /There is non-capital and non-alphanumeric character in the "
            "address constant. /|"
            "Error: []Error : line 2: IN/GR0-GR7 are reserved words.  They cannot be used as an operand of the macro "
            "instruction. /Every operand of macro instructions must be a label in the program. (Spec. of CASL2  2-4) /|"
            "Error: [ \"BU_F\" ]Error : line 2: / \"BU_F\"  is an undefined address constant. /Neither label nor "
            "program name is identical with the address constant. /Make sure of your spelling of  \"BU_F\" . /|");
  // The comma rules keep none; the internal fault one of its own kind.
  ResetForRequest({.lang = 1, .nhRows = true});
  // NOP makes the comma rules report an error and the expansion hit its internal fault; only the
  // internal fault leaves a record.
  PutPrograms(kWP, "NOP", {"BUF,", "LEN", ""});
  Captured([] {
    macro2NWPCS(*CorrectScodeP, kIo);
    InOut1NWP(*CorrectScodeP, kIo);
  });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  // The internal-fault record has its own kind and an empty head.
  EXPECT_EQ(MsgStoreP->Records[0].Kind, kMsgPrgError);
  EXPECT_EQ(MsgStoreP->Records[0].Head, L"");
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(InOutFamily, DispatcherHookSetsTheWordCount) {
  // Engine ids in the same index order as the member tables.
  const EngineId ids[kEngs] = {kEngNWW, kEngWP, kEngNA, kEngAP, kEngNH};
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutPrograms(e, "OUT", {"BUF,", "LEN", ""});
    // The dispatcher hook runs the comma rules for each engine: the comma after BUF is gone and
    // the line is set to twelve words.
    DirectiveInOutLine(ids[e], kIo);
    EXPECT_EQ(GetLine(e, kIo).words, 12);
    EXPECT_EQ(GetLine(e, kIo).ops[0], "BUF");
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
