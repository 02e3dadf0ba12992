// The START operand over every engine's member, on a file of two programs:
//   line 0 PRG START <operand>   (address 100, 2 words)
//   line 1     LD GR1,X1         (102, 2 words)
//   line 2 BEGIN RET             (104)
//   line 3 X1  NOP               (105)
//   line 4     END
//   line 5 SUB START             (106)
//   line 6     RET
//   line 7     END
#include "directives/Start.h"
#include "MacroTestKit.h"

namespace {

using namespace d3test;

int RunStart(int e, TCorrectScode& cs) {
  switch (e) {
    case kNW: return CkStartAdrOperandNW(cs, 0, 0);
    case kWP: return CkStartAdrOperandWP(cs, 0, 0, 2);
    case kNA: return CkStartAdrOperandNA(cs, 0, 0);
    case kAP: return CkStartAdrOperandAP(cs, 0, 0, 2);
    default: return CkStartAdrOperand(cs, 0);
  }
}

// The START line counts 1 word with no operand and 2 with one; the two programs begin at absolute
// 100 and 106.
void PutPrograms(int e, const std::string& operand) {
  PutFile(e,
          {{{"PRG", "START", {operand, "", ""}, operand.empty() ? 1 : 2, 0, 100},
            {"", "LD", {"GR1,", "X1", ""}, 2, 2, 102},
            {"BEGIN", "RET", {"", "", ""}, 1, 4, 104},
            {"X1", "NOP", {"", "", ""}, 1, 5, 105},
            {"", "END", {"", "", ""}, 0, 6, 106}},
           {{"SUB", "START", {"", "", ""}, 1, 0, 106}, {"", "RET", {"", "", ""}, 1, 1, 107}, {"", "END", {"", "", ""}, 0}}},
          {100, 106});
  // The second word as an earlier pass left it, to see who writes it.
  if (e == kNW || e == kWP) BasicDataP->vecSrcW[0].SecondWord = 0x5555;
  if (e == kNA || e == kAP) BasicDataP->vecSrcA[0].SecondWord = 0x5555;
  // NH keeps the second word in its own row table, not in a record.
  if (e == kNH) CorrectScodeP->SecondWordN[0] = 0x5555;
}

// Wide records flag use in LabelInUse, narrow records do the same, and NH counts references, where
// any nonzero count means referenced.
bool Referenced(int e, int line) {
  if (e == kNW || e == kWP) return BasicDataP->vecSrcW[line].LabelInUse;
  if (e == kNA || e == kAP) return BasicDataP->vecSrcA[line].LabelInUse;
  return CorrectScodeP->LabelRefKazu[line] != 0;
}

// NW's messages lead with the operand and a colon, and the table reuses them for NA and NH; WP
// breaks its lines differently, and AP adds a reminder of where the start address comes from.
#define BAD_NW(op) op ": Error : line 1: There is a non-alphanumeric letter in the address constant of  \"" op "\" . " \
  "The address constant should be written in capital alphanumeric letters. \n"
#define BAD_WP(op) "Error : line 1: \nThere is an unsuitable character in the address constant of  \"" op "\" . \n" \
  "The address constant should be written in capital alphanumeric letters. \n"
#define BAD_AP(op) "Error : line 1: There is an unsuitable character in the address constant of  \"" op "\" . "     \
  "The address constant should be written in capitals and numerals. \nThe label name that is defined within this " \
  "program specifies the execution start address. Spec. of CASL2  2.3 (1)\n"
// "Not found" texts, reported after the letter check when a bad operand is still looked up.
#define NF_NW(op) "Error : line 1: There does not exist any label which is identical with an address constant of " \
  "the  \"" op "\" . \n"
#define NF_WP(op) "Error : line 1: \nThere does not exist any identical label with an address constant of the  \"" \
  op "\" . \n"
#define NF_AP(op) "Error : line 1: There does not exist any identical label with an address constant of the  \"" op \
  "\" . \n"
// Reported by the narrow engines when START names another program.
#define PRGNAME_NA "Error : line 1: START assembler instruction defines a top of the program. A top of the address " \
  "at which a program starts is specified by a label defined in a program. (Spec. 2.3 (1)) The address constant at " \
  "the right side of the START is expected to be corrected. \n"
#define PRGNAME_NA_JA "エラー： 1 行目：  START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で" \
  "定義されたラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。\n"

// Each Ints field holds one value per engine, indexed like Texts; first and second are the START
// line's two words after the check.
struct Case {
  const char* name;
  int lang;
  const char* operand;
  Texts text;
  Ints result;
  Ints errors;
  Ints first;
  Ints second;
  Ints words;
  Ints referenced;  // the line that became referenced, -1 none
};

// For rows where none of the checked lines may become referenced.
const Ints kNoRef = Each(-1);

const Case kCases[] = {
    {"no operand: one #0000 word", 1, "", All(""), Each(0), Each(0), Each(0), {0, 0, 0x5555, 0x5555, 0x5555},
     Each(1), kNoRef},
    {"a label of the program", 1, "BEGIN", All(""), Each(0), Each(0), Each(0x6400), Each(104), Each(2), Each(2)},
    {"the program's own name starts at its first instruction", 1, "PRG", All(""), Each(0), Each(0), Each(0x6400),
     Each(102), Each(2), Each(0)},
    {"the name of another program", 1, "SUB",
     {"", "", PRGNAME_NA, PRGNAME_NA,
      "Error : line 1: START assembler instruction defines a top of the program. A top of the address at which a "
      "program starts is specified by a label defined in a program. (Spec. 2.3 (1)) START: The address constant at "
      "the right side of the START is expected to be corrected. \n"},
     {0, 0, 1, 1, 1}, {0, 0, 1, 1, 1}, {0x6400, 0x6400, 0, 0, 0}, {106, 106, 0x5555, 0x5555, 0x5555}, Each(2),
     {5, 5, -1, -1, -1}},
    {"the name of another program, Japanese", 0, "SUB",
     {"", "", PRGNAME_NA_JA, PRGNAME_NA_JA,
      "エラー： 1 行目： START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
      "ラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。\n"},
     {0, 0, 1, 1, 1}, {0, 0, 1, 1, 1}, {0x6400, 0x6400, 0, 0, 0}, {106, 106, 0x5555, 0x5555, 0x5555}, Each(2),
     {5, 5, -1, -1, -1}},
    {"nine letters are too long, and nothing is searched", 1, "ABCDEFGHI",
     {"Error : line 1:  \"ABCDEFGHI\" An address constant must be 1 to 8 characters in length. \n\n",
      "Error : line 1:  \"ABCDEFGHI\" \nAn address constant must be 1 to 8 characters in length. \nThere are 9 in "
      "it.\n",
      "Error : line 1:  \"ABCDEFGHI\" An address constant must be 1 to 8 characters in length. \n\n",
      "Error : line 1:  \"ABCDEFGHI\" An address constant must be 1 to 8 characters in length. \n\n",
      "Error : line 1:  \"ABCDEFGHI\"  An address constant must be 1 to 8 characters in length. \n\n"},
     Each(1), Each(1), Each(0), Each(0x5555), Each(2), kNoRef},
    {"nine letters, Japanese", 0, "ABCDEFGHI",
     {"エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n",
      "エラー： 1 行目：  \"ABCDEFGHI\" \n アドレス定数は８文字以内の制限がある。\n9 文字ある。\n",
      "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n",
      "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n",
      "エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n"},
     Each(1), Each(1), Each(0), Each(0x5555), Each(2), kNoRef},
    {"a small letter after the first: two errors", 1, "BEGIn",
     {BAD_NW("BEGIn") NF_NW("BEGIn"), BAD_WP("BEGIn") NF_WP("BEGIn"), BAD_NW("BEGIn") NF_NW("BEGIn"),
      BAD_AP("BEGIn") NF_AP("BEGIn"), BAD_NW("BEGIn") NF_NW("BEGIn")},
     Each(1), Each(2), Each(0), Each(0x5555), Each(2), kNoRef},
    {"a small letter, Japanese", 0, "BEGIn",
     {"BEGIn: エラー： 1 行目：  \"BEGIn\"  アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 1 行目： アドレス定数  \"BEGIn\"  と一致するラベルが存在しない。\n",
      "エラー： 1 行目： \n \"BEGIn\"  アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 1 行目： \nアドレス定数  \"BEGIn\"  と一致するラベルが存在しない。\n",
      "BEGIn: エラー： 1 行目：  \"BEGIn\"  アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 1 行目： アドレス定数  \"BEGIn\"  と一致するラベルが存在しない。\n",
      "エラー： 1 行目：  \"BEGIn\"  アドレス定数に英大文字と数字以外の文字がある。\n"
      "実行開始番地は、そのプログラム内で定義されたラベルで指定する。 2.3 (1) CASL2の仕様\n"
      "エラー： 1 行目： アドレス定数  \"BEGIn\"  と一致するラベルが存在しない。\n",
      "BEGIn: エラー： 1 行目：  \"BEGIn\"  アドレス定数に英大文字と数字以外の文字がある。\n"
      "エラー： 1 行目： アドレス定数  \"BEGIn\"  と一致するラベルが存在しない。\n"},
     Each(1), Each(2), Each(0), Each(0x5555), Each(2), kNoRef},
    {"a first character that is no letter", 1, "#10",
     {NF_NW("#10"), NF_WP("#10"), BAD_NW("#10") NF_NW("#10"), BAD_AP("#10") NF_AP("#10"),
      "Error : line 1: START assembler instruction defines a top of the program. A top of the address at which a "
      "program starts is specified by a label defined in a program. (Spec. 2.3 (1)) \n"},
     Each(1), {1, 1, 2, 2, 1}, Each(0), Each(0x5555), Each(2), kNoRef},
};

// Every row runs on every engine against a freshly laid two-program file, comparing console text,
// return, error count, both words, the word count and which label was referenced.
TEST(StartFamily, OperandOfEveryEngineMember) {
  for (const Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutPrograms(e, c.operand);
      int result = -9;
      std::string text = Captured([&] { result = RunStart(e, *CorrectScodeP); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result[e]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      LineOut out = GetLine(e, 0);
      EXPECT_EQ(out.first, c.first[e]) << std::hex << out.first;
      EXPECT_EQ(out.second, c.second[e]) << std::hex << out.second;
      EXPECT_EQ(out.words, c.words[e]);
      for (int l : {2, 3, 5}) EXPECT_EQ(Referenced(e, l), l == c.referenced[e]) << "line " << l;
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The word records the address pass lays: the wide engines' and the narrow ones' texts.
TEST(StartFamily, WordRecordsOfEachEngine) {
  struct Expect {
    int e;
    std::vector<int> values;
    std::vector<std::string> texts;
  };
  // All four engines lay 0x6400 and BEGIN's address 104; only the texts split wide from narrow.
  const Expect resolved[] = {
      {kNW, {0x6400, 104}, {"START", "An operand of START"}},
      {kWP, {0x6400, 104}, {"START", "An operand of START"}},
      {kNA, {0x6400, 104}, {"An operand of START", "AdrConst by an operand at the right side of START"}},
      {kAP, {0x6400, 104}, {"An operand of START", "AdrConst by an operand at the right side of START"}},
  };
  for (const Expect& x : resolved) {
    SCOPED_TRACE(EngName(x.e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutPrograms(x.e, "BEGIN");
    Captured([&] { RunStart(x.e, *CorrectScodeP); });
    LineOut out = GetLine(x.e, 0);
    EXPECT_EQ(out.wordValues, x.values);
    EXPECT_EQ(out.wordTexts, x.texts);
    // The narrow engines name the START line in the first record.
    const int lineField = x.e == kNA ? BasicDataP->vecSrcA[0].vecWord[0].Line
                          : x.e == kAP ? BasicDataP->vecSrcA[0].vecWord[0].Line
                                       : BasicDataP->vecSrcW[0].vecWord[0].Line;
    EXPECT_EQ(lineField, 0);
    // Once more, as the link runs it: the same two records.
    Captured([&] { RunStart(x.e, *CorrectScodeP); });
    EXPECT_EQ(GetLine(x.e, 0).wordValues, x.values);
  }
  // With no operand, a single record with value 0 is laid, and its text again differs between wide
  // and narrow.
  const Expect empty[] = {
      {kNW, {0}, {"An Operand of START"}},
      {kWP, {0}, {"An Operand of START"}},
      {kNA, {0}, {"Operand of START"}},
      {kAP, {0}, {"Operand of START"}},
  };
  for (const Expect& x : empty) {
    SCOPED_TRACE(std::string("no operand / ") + EngName(x.e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutPrograms(x.e, "");
    // Not captured, since only the records are compared here.
    RunStart(x.e, *CorrectScodeP);
    EXPECT_EQ(GetLine(x.e, 0).wordTexts, x.texts);
  }
  // AP keeps no records after an error; the others keep what an earlier pass left.
  for (int e : {kWP, kAP}) {
    SCOPED_TRACE(std::string("after an error / ") + EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutPrograms(e, "BEGIN");
    RunStart(e, *CorrectScodeP);
    if (e == kWP) {
      BasicDataP->vecSrcW[0].Oprnd1Str = L"NONE";
    } else {
      BasicDataP->vecSrcA[0].Oprnd1Str = "NONE";
    }
    Captured([&] { RunStart(e, *CorrectScodeP); });
    EXPECT_EQ(GetLine(e, 0).wordValues.size(), e == kWP ? 2u : 0u);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// On NW, naming another program as the start marks that program called and leaves the current one
// unmarked.
TEST(StartFamily, WideNameOfAnotherProgramMarksItCalled) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kNW, "SUB");
  CkStartAdrOperandNW(*CorrectScodeP, 0, 0);
  EXPECT_TRUE(BasicDataP->vecPrgW[1].IsCalled);
  EXPECT_FALSE(BasicDataP->vecPrgW[0].IsCalled);
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The operand names the first line of its own program that carries the label, and else
// the first program of the name in the order of the records, this one included; so
// whether the pipeline holds the indexes of the names or each lookup makes its own. A
// label on the END line, or of another program, is not found.
//   line 0 PRG START <operand> (100)   line 4 SUB START (105)
//   line 1 TWICE NOP (102)             line 5 ELSE NOP (106)
//   line 2 TWICE NOP (103)             line 6 END
//   line 3 LAST END (104)
TEST(StartFamily, TheFirstOfTheNameIsTheOneFound) {
  // A label that appears twice resolves to its first line, 1 (102). LAST sits on the END line and
  // ELSE in the other program, so neither is found. When program 0 also bears the name SUB, the
  // wide engines take program 0 and resolve to 102.
  struct Case {
    const char* operand;
    bool alsoNamedSub;  // program 0 bears the name SUB too, ahead of program 1
    Texts text;
    int result;
    int second;      // the wide engines'; the narrow ones keep 0x5555 after an error
    int referenced;  // the line, -1 none
    int called;      // the program the wide engines mark called, -1 none
  };
  const Case cases[] = {
      {"TWICE", false, All(""), 0, 102, 1, -1},
      {"LAST", false, {NF_NW("LAST"), NF_WP("LAST"), NF_NW("LAST"), NF_AP("LAST"), ""}, 1, 0x5555, -1, -1},
      {"ELSE", false, {NF_NW("ELSE"), NF_WP("ELSE"), NF_NW("ELSE"), NF_AP("ELSE"), ""}, 1, 0x5555, -1, -1},
      {"SUB", true, {"", "", PRGNAME_NA, PRGNAME_NA, ""}, 0, 102, 0, 0},
  };
  // Every case runs both with the pipeline's held name indexes and without them, and the two must
  // agree.
  for (const bool kept : {false, true}) {
    for (const Case& c : cases) {
      for (int e : {kNW, kWP, kNA, kAP}) {
        SCOPED_TRACE(std::string(c.operand) + " / " + EngName(e) + (kept ? " / kept" : " / own"));
        const bool wide = Wide(e);
        ResetForRequest({.lang = 1, .nhRows = true});
        PutFile(e,
                {{{"PRG", "START", {c.operand, "", ""}, 2, 0, 100},
                  {"TWICE", "NOP", {"", "", ""}, 1, 2, 102},
                  {"TWICE", "NOP", {"", "", ""}, 1, 3, 103},
                  {"LAST", "END", {"", "", ""}, 0, 4, 104}},
                 {{"SUB", "START", {"", "", ""}, 1, 0, 105},
                  {"ELSE", "NOP", {"", "", ""}, 1, 1, 106},
                  {"", "END", {"", "", ""}, 0}}},
                {100, 105});
        if (wide) BasicDataP->vecSrcW[0].SecondWord = 0x5555;
        if (!wide) BasicDataP->vecSrcA[0].SecondWord = 0x5555;
        // Renamed after PutFile, so program 0 precedes program 1 under the same name in the
        // records.
        if (c.alsoNamedSub && wide) BasicDataP->vecPrgW[0].PrgName = L"SUB";
        if (c.alsoNamedSub && !wide) BasicDataP->vecPrgA[0].PrgName = "SUB";
        // Lives until the iteration ends, so the held keep and scope stay in place while RunStart
        // looks names up.
        const HeldNames names(kept, wide);
        int result = -9;
        const std::string text = Captured([&] { result = RunStart(e, *CorrectScodeP); });
        // The narrow engines still reject SUB even when it is their own program's name, so they
        // return 1, keep 0x5555 and mark nothing.
        const bool narrowNamed = c.alsoNamedSub && !wide;
        EXPECT_EQ(text, U8(c.text[e]));
        EXPECT_EQ(result, narrowNamed ? 1 : c.result);
        EXPECT_EQ(GetLine(e, 0).second, narrowNamed ? 0x5555 : c.second);
        for (int l : {0, 1, 2, 3, 5}) EXPECT_EQ(Referenced(e, l), !narrowNamed && l == c.referenced) << "line " << l;
        if (wide) {
          EXPECT_EQ(BasicDataP->vecPrgW[0].IsCalled, c.called == 0);
          EXPECT_EQ(BasicDataP->vecPrgW[1].IsCalled, c.called == 1);
        }
      }
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// WP keeps every report as a record: the store's head, the quoted operand and the
// printed lines.
TEST(StartFamily, WpRecords) {
  // A bad letter gives WP two error records, letter and lookup, each headed by the quoted operand,
  // with its printed lines separated by "/".
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kWP, "BEGIn");
  Captured([] { CkStartAdrOperandWP(*CorrectScodeP, 0, 0, 2); });
  EXPECT_EQ(RecordTexts(),
            "Error: [ \"BEGIn\" ]Error : line 1: /There is an unsuitable character in the address constant of  "
            "\"BEGIn\" . /The address constant should be written in capital alphanumeric letters. /|"
            "Error: [ \"BEGIn\" ]Error : line 1: /There does not exist any identical label with an address constant "
            "of the  \"BEGIn\" . /|");
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  EXPECT_EQ(MsgStoreP->Records[0].Kind, kMsgError);
  EXPECT_EQ(MsgStoreP->Records[0].Line, 0);
  ResetForRequest({.lang = 0, .nhRows = true});
}

// NH: the label takes the address the line has, the START line its jump after itself.
TEST(StartFamily, NhLabelAddresses) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kNH, "PRG");
  CkStartAdrOperand(*CorrectScodeP, 0);
  EXPECT_EQ(CorrectScodeP->LabelAdr[0], 100);
  EXPECT_EQ(CorrectScodeP->SecondWordN[0], 102);
  // Reset between the two runs so the first's label addresses and second word cannot carry over.
  ResetForRequest({.lang = 1, .nhRows = true});
  PutPrograms(kNH, "X1");
  CkStartAdrOperand(*CorrectScodeP, 0);
  EXPECT_EQ(CorrectScodeP->LabelAdr[3], 105);
  EXPECT_EQ(CorrectScodeP->SecondWordN[0], 105);
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
