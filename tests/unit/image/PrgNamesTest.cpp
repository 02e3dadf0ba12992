// Program names in every engine with line records: the name check of the START label,
// names used twice, programs never called; the narrow warning the NH member shares.
#include <string>
#include <vector>

#include "LabelsTestKit.h"
#include "image/PrgNames.h"
#include "image/Passes.h"

namespace {

using namespace lbtest;
using PrgNamesTest = LabelsTest;

// Sends the name check to the wide member (CkPrgNameNW) or the narrow one (CkPrgNameNACS) by the
// engine's wide flag; prg is the program index.
int RunName(const Eng& e, int prg) {
  return e.wide ? CkPrgNameNW(*CorrectScodeP, prg) : CkPrgNameNACS(*CorrectScodeP, prg);
}

// The START line stands at index 2, so its number is 3. Columns: [0] the wide member
// (NaW, NWW, WP), [1] the narrow one (AP, NA); each in Japanese, English. CP932.
struct NameCase {
  // what names the case in the trace; work is the whole text of the START line, label included.
  const char* what;
  std::string work;
  // 0 on success, else a negative code for the rule that failed, as the table shows: -1 no label,
  // -2 digit first, -3 bad character, -4 too long, -5 register name.
  int result;
  // How many errors CorrectScodeP counts; one failing rule can count two.
  int errors;
  const char* name;  // stored on success, else nothing is stored
  const char* text[2][2];
};

// GR8 passes because only GR0 to GR7 are reserved, and a label alone on the line is a name. A
// digit first stops with one report. A small letter yields the bad-character report plus the
// small-letter report, which the narrow member joins without a line break in Japanese. With a sign
// but no small letter, the narrow text ends without a line break. The wide Japanese register text
// omits the quoted name that the narrow one carries.
const NameCase kNameCases[] = {
    {"a good name", "MAIN     START", 0, 0, "MAIN", {{"", ""}, {"", ""}}},
    {"eight characters", "ABCDEFGH START", 0, 0, "ABCDEFGH", {{"", ""}, {"", ""}}},
    {"GR8 is no register", "GR8\tSTART", 0, 0, "GR8", {{"", ""}, {"", ""}}},
    {"a name alone on the line", "SUB", 0, 0, "SUB", {{"", ""}, {"", ""}}},
    {"no label",
     "   START",
     -1,
     1,
     "",
     {{"エラー： 3 行目： START アセンブラ命令の左にラベルが必要です。\n",
       "Error : line 3: A label is expected at the left side of the START assembler instruction. \n"},
      {"エラー： 3 行目： START アセンブラ命令の左にラベルが必要です。\n",
       "Error : line 3: A label is expected at the left side of the START assembler instruction. \n"}}},
    {"a tab first is no label too",
     "\tSTART",
     -1,
     1,
     "",
     {{"エラー： 3 行目： START アセンブラ命令の左にラベルが必要です。\n",
       "Error : line 3: A label is expected at the left side of the START assembler instruction. \n"},
      {"エラー： 3 行目： START アセンブラ命令の左にラベルが必要です。\n",
       "Error : line 3: A label is expected at the left side of the START assembler instruction. \n"}}},
    {"a digit first: no further test",
     "1main START",
     -2,
     1,
     "",
     {{"エラー：  \"1main\" 3 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n",
       "Error :  \"1main\" line 3: The first letter of a label must be a capital alphabetical letter. "
       "A numeral is not allowed to be used as the first letter of a label. \n"},
      {"エラー：  \"1main\" 3 行目： ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n",
       "Error :  \"1main\" line 3: The first letter of a label must be a capital alphabetical letter. "
       "A numeral is not allowed to be used as the first letter of a label. \n"}}},
    {"a small letter in the middle: two reports",
     "MAiN START",
     -3,
     2,
     "",
     {{"エラー：  \"MAiN\" 3 行目： ラベル  \"MAiN\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 \n"
       "ラベル  \"MAiN\"  の第 3 文字目に英小文字が使われている。 英小文字は使えない。 \n",
       "Error :  \"MAiN\" line 3: There is non-alpha-numeral character in the label of  \"MAiN\" . \n"
       "There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n"},
      {"エラー：  \"MAiN\" 3 行目： ラベル  \"MAiN\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 "
       "ラベル  \"MAiN\"  の第 3 文字目に英小文字が使われている。 英小文字は使えない。 ",
       "Error :  \"MAiN\" line 3: There is non-alpha-numeral character in the label of  \"MAiN\" . "
       "There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n"}}},
    {"Gr0: a bad character and a small letter",
     "Gr0 START",
     -3,
     2,
     "",
     {{"エラー：  \"Gr0\" 3 行目： ラベル  \"Gr0\"  の第 2 文字目に英大文字、 数字 以外の文字が使われている。 \n"
       "ラベル  \"Gr0\"  の第 2 文字目に英小文字が使われている。 英小文字は使えない。 \n",
       "Error :  \"Gr0\" line 3: There is non-alpha-numeral character in the label of  \"Gr0\" . \n"
       "There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n"},
      {"エラー：  \"Gr0\" 3 行目： ラベル  \"Gr0\"  の第 2 文字目に英大文字、 数字 以外の文字が使われている。 "
       "ラベル  \"Gr0\"  の第 2 文字目に英小文字が使われている。 英小文字は使えない。 ",
       "Error :  \"Gr0\" line 3: There is non-alpha-numeral character in the label of  \"Gr0\" . "
       "There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n"}}},
    {"a sign inside, no small letter: the narrow text runs on",
     "MA-IN START",
     -3,
     1,
     "",
     {{"エラー：  \"MA-IN\" 3 行目： ラベル  \"MA-IN\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 \n",
       "Error :  \"MA-IN\" line 3: There is non-alpha-numeral character in the label of  \"MA-IN\" . \n"},
      {"エラー：  \"MA-IN\" 3 行目： ラベル  \"MA-IN\"  の第 3 文字目に英大文字、 数字 以外の文字が使われている。 ",
       "Error :  \"MA-IN\" line 3: There is non-alpha-numeral character in the label of  \"MA-IN\" . "}}},
    {"nine capital letters",
     "ABCDEFGHI START",
     -4,
     1,
     "",
     {{"エラー：  \"ABCDEFGHI\" 3 行目： ラベル の長さは８文字までの制限（仕様）がある。。 \n"
       " \"ABCDEFGHI\" : 9 文字ある。\n",
       "Error :  \"ABCDEFGHI\" line 3: A label must be 1 to 8 characters in length. \n"
       "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n"},
      {"エラー：  \"ABCDEFGHI\" 3 行目： ラベル の長さは８文字まで。 \n \"ABCDEFGHI\" : 9 文字ある。\n",
       "Error :  \"ABCDEFGHI\" line 3: A label must be 1 to 8 characters in length. \n"
       "Label:  \"ABCDEFGHI\" : There are 9 letters in it. \n"}}},
    {"a register name",
     "GR0 START",
     -5,
     1,
     "",
     {{"エラー： 3 行目： ラベルに予約語(GR0 - GR7) は使えない。\n",
       "Error :  \"GR0\" line 3: The reserved words(GR0-GR7) are not allowed in a label. \n"},
      {"エラー：  \"GR0\" 3 行目： ラベルに予約語(GR0 - GR7) は使えない。\n",
       "Error :  \"GR0\" line 3: The reserved words(GR0-GR7) are not allowed in a label. \n"}}},
};

// Runs every case through every engine in both languages. The file holds program 0, named FIRST,
// and program 1, whose START line is line index 2 and which is the program checked.
TEST_F(PrgNamesTest, EveryEngineChecksTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        CorrectScodeP->InitNameTables();
        // Line index 1 carries another START line labelled OLD; the check of program 1 is expected
        // to leave program 0's name FIRST untouched.
        PutFile(e, {{""}, {"OLD", "OLD START"}, {"", c.work}, {""}}, {{0, 0, "FIRST"}, {2, 3}});
        plat::ConCapture cap;
        EXPECT_EQ(RunName(e, 1), c.result);
        EXPECT_EQ(cap.Text(), U8(c.text[e.wide ? 0 : 1][lang]));
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
        // Errors count on CorrectScodeP only; BasicDataP's counter stays 0.
        EXPECT_EQ(BasicDataP->ErrorKazu, 0);
        // On success the name is stored both as the program's name and as the label of its START
        // line; on failure both stay empty.
        EXPECT_EQ(NameOf(e, 1), c.name);
        EXPECT_EQ(LabelOf(e, 2), c.name);
        EXPECT_EQ(NameOf(e, 0), "FIRST");
        // Only wide engines keep message records, one per counted error.
        EXPECT_EQ(MsgStoreP->Records.size(), e.wide ? static_cast<size_t>(c.errors) : 0u);
      }
    }
  }
}

TEST_F(PrgNamesTest, FullWidthBlankCountsTwiceThenBadCharacter) {
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(e, {{"", "MA\x81\x40IN START"}, {""}}, {{0, 1}});
    plat::ConCapture cap;
    EXPECT_EQ(RunName(e, 0), -3);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 3);
    const std::string tail = U8(" line 1: There is non-alpha-numeral character in the label of  \"MA\x81\x40IN\" . ") +
                             (e.wide ? "\n" : "");
    const std::string out = cap.Text();
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(NameOf(e, 0), "");
  }
}

// Checks the record each wide error leaves: kind 100, the line index, the character position, the
// language's head, the quoted name as subject and up to nine text lines.
TEST_F(PrgNamesTest, WideRecords) {
  struct Rec {
    const char* work;
    int lang;
    const wchar_t* subject;
    int charIndex;
    std::vector<std::wstring> lines;
  };
  const Rec recs[] = {
      {" START", 1, L"", 0, {L"A label is expected at the left side of the START assembler instruction. "}},
      {"9X START", 1, L" \"9X\" ", 0,
       {L"The first letter of a label must be a capital alphabetical letter. ",
        L"A numeral is not allowed to be used as the first letter of a label. "}},
      {"9X START", 0, L" \"9X\" ", 0, {L"ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。"}},
      {"AB-C START", 0, L" \"AB-C\" ", 2,
       {L"ラベル  \"AB-C\" ", L" の第 3 文字目に英大文字、 数字 以外の文字が使われている。 "}},
      {"ABCDEFGHIJ START", 1, L" \"ABCDEFGHIJ\" ", 0,
       {L"A label must be 1 to 8 characters in length. ", L"Label:  \"ABCDEFGHIJ\" : There are 10 letters in it. "}},
      {"GR7 START", 0, L" \"GR7\" ", 0, {L"ラベルに予約語(GR0 - GR7) は使えない。"}},
  };
  for (const Rec& r : recs) {
    SCOPED_TRACE(r.work);
    ResetForRequest({.lang = r.lang, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(kEngs[0], {{""}, {"", r.work}, {""}}, {{1, 2}});
    plat::ConCapture cap;
    CkPrgNameNW(*CorrectScodeP, 0);
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    std::vector<std::optional<std::wstring>> text(r.lines.begin(), r.lines.end());
    // Text lines past those listed are expected to be empty strings, up to nine in all.
    text.resize(9, L"");
    enginekit::ExpectRecord(MsgStoreP->Records[0], {.kind = 100, .line = 1, .constIndex = r.charIndex,
                                         .head = r.lang == 0 ? L"エラー： " : L"Error: ", .subject = r.subject,
                                         .text = text});
  }
  // The small-letter record names its own position.
  ResetForRequest({.lang = 1, .checkerTables = false});
  CorrectScodeP->InitNameTables();
  PutFile(kEngs[0], {{"", "ABc START"}, {""}}, {{0, 1}});
  plat::ConCapture cap;
  CkPrgNameNW(*CorrectScodeP, 0);
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  // Position 2 is the zero-based index of c in ABc.
  EXPECT_EQ(MsgStoreP->Records[1].ConstIndex, 2);
  EXPECT_EQ(MsgStoreP->Records[1].Text[0],
            L"There is a small letter in the label. A small letter is not allowed in a lebel of casl2. ");
}

// Programs whose lines lie outside the one-line file, and indexes with no program (2 and -1), are
// expected to return 0 with no output and no error.
TEST_F(PrgNamesTest, OutsideTheFileLooksAtNothing) {
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(e, {{"", "MAIN START"}}, {{-1, 0}, {5, 6}});
    plat::ConCapture cap;
    EXPECT_EQ(RunName(e, 0), 0);
    EXPECT_EQ(RunName(e, 1), 0);
    EXPECT_EQ(RunName(e, 2), 0);
    EXPECT_EQ(RunName(e, -1), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
}

// Sends the duplicate-name check to the wide or narrow member; neither takes arguments, so both
// work on the programs stored by PutFile.
int RunDouble(const Eng& e) { return e.wide ? CkPrgNameDoubleNW() : CkPrgNameDoubleNABD(); }

// names lists the program names in file order; text holds the expected report by member and
// language, and is empty when no name repeats.
struct DoubleCase {
  const char* what;
  std::vector<std::string> names;
  const char* text[2][2];
};

// Program k starts at line 4k (number 4k + 1).
const DoubleCase kDoubleCases[] = {
    {"all names differ", {"MAIN", "SUB", "SUB2"}, {{"", ""}, {"", ""}}},
    {"one file, one program", {"MAIN"}, {{"", ""}, {"", ""}}},
    {"the first and the third",
     {"MAIN", "SUB", "MAIN"},
     {{"エラー： プログラム名の重複：  \"MAIN\"  が二つある。 \nプログラム1 と プログラム3 の名前 \n1 行目 と 9 行目にある。\n",
       "Error :  \"MAIN\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 3, line 9.\nTheir names must be unique each other. \n"},
      {"エラー： プログラム名の重複：  \"MAIN\"  が二つある。 \nプログラム1 と プログラム3 の名前 \n1 行目 と 9 行目にある。\n",
       "Error :  \"MAIN\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 3, line 9.\n"}}},
    {"three of one name: the first two",
     {"P", "P", "P"},
     {{"エラー： プログラム名の重複：  \"P\"  が二つある。 \nプログラム1 と プログラム2 の名前 \n1 行目 と 5 行目にある。\n",
       "Error :  \"P\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 2, line 5.\nTheir names must be unique each other. \n"},
      {"エラー： プログラム名の重複：  \"P\"  が二つある。 \nプログラム1 と プログラム2 の名前 \n1 行目 と 5 行目にある。\n",
       "Error :  \"P\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 2, line 5.\n"}}},
    {"the earliest program wins",
     {"X", "Y", "Y", "X"},
     {{"エラー： プログラム名の重複：  \"X\"  が二つある。 \nプログラム1 と プログラム4 の名前 \n1 行目 と 13 行目にある。\n",
       "Error :  \"X\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 4, line 13.\nTheir names must be unique each other. \n"},
      {"エラー： プログラム名の重複：  \"X\"  が二つある。 \nプログラム1 と プログラム4 の名前 \n1 行目 と 13 行目にある。\n",
       "Error :  \"X\"  is already defined. Duplication of the program name. \n"
       "Program 1, line 1 and Program 4, line 13.\n"}}},
};

// Only the first duplicate pair found is reported. With three programs named P the report names
// programs 1 and 2. With X, Y, Y, X it names X in programs 1 and 4 rather than Y in 2 and 3, so
// pairs are taken by the earlier program first. The narrow English text drops the closing
// sentence.
TEST_F(PrgNamesTest, DoubleEveryEngineReportsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const DoubleCase& c : kDoubleCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        CorrectScodeP->InitNameTables();
        std::vector<Pg> prgs;
        for (size_t k = 0; k < c.names.size(); ++k) prgs.push_back({4 * static_cast<int>(k), 4 * static_cast<int>(k) + 3, c.names[k]});
        PutFile(e, {}, prgs);
        BasicDataP->ErrorKazu = 2;  // the result is the whole counter, negated
        plat::ConCapture cap;
        const bool found = *c.text[0][0] != '\0';
        // A duplicate raises BasicDataP's counter from 2 to 3 and returns -3; with none the
        // counter stays at 2 and the result is 0.
        EXPECT_EQ(RunDouble(e), found ? -3 : 0);
        EXPECT_EQ(cap.Text(), U8(c.text[e.wide ? 0 : 1][lang]));
        EXPECT_EQ(BasicDataP->ErrorKazu, found ? 3 : 2);
        // Duplicates count on BasicDataP only; wide engines also store one record.
        EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
        EXPECT_EQ(MsgStoreP->Records.size(), e.wide && found ? 1u : 0u);
      }
    }
  }
}

// Two programs named AA start at line indices 2 and 6. The record holds both indices as line and
// otherLine, while its text gives the numbers 3 and 7.
TEST_F(PrgNamesTest, DoubleWideRecord) {
  ResetForRequest({.lang = 1, .checkerTables = false});
  CorrectScodeP->InitNameTables();
  PutFile(kEngs[1], {}, {{2, 5, "AA"}, {6, 9, "AA"}});
  plat::ConCapture cap;
  CkPrgNameDoubleNW();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0], {.kind = 100, .line = 2, .otherLine = 6, .head = L"Error: ",
                                       .subject = L" \"AA\" ",
                                       .text = {L" \"AA\"  is already defined. Duplication of the program name. ",
                                                L"Program 1, line 3 and Program 2, line 7.",
                                                L"Their names must be unique each other. ", L""}});
}

// Sends the never-called check to the wide or narrow member.
int RunInUse(const Eng& e) { return e.wide ? CkPrgNameInUseNW() : CkPrgNameInUseNABD(); }

// prgs gives each program's lines, its name and, when true, that it is called; warnings is the
// expected warning count.
struct InUseCase {
  const char* what;
  std::vector<Pg> prgs;
  int warnings;
  const char* text[2][2];
};

const InUseCase kInUseCases[] = {
    {"one program, never called", {{0, 3, "MAIN"}}, 0, {{"", ""}, {"", ""}}},
    {"every later program called", {{0, 3, "MAIN"}, {4, 6, "SUB", true}}, 0, {{"", ""}, {"", ""}}},
    {"the uncalled ones after the first",
     {{0, 3, "MAIN"}, {5, 7, "SUB"}, {8, 9, "SUB2", true}, {10, 12, "LAST"}},
     2,
     {{"警告： 6 行目： \nプログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 \n"
       "警告： 11 行目： \nプログラム LAST は他のプログラムから呼び出しがなく一度も実行されない。 \n",
       "Warning : line 6: \nA program of the \"SUB\" is never executed, becasue it is not called by any other program. \n"
       "Warning : line 11: \nA program of the \"LAST\" is never executed, becasue it is not called by any other "
       "program. \n"},
      {"警告： 6 行目： プログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 \n"
       "警告： 11 行目： プログラム LAST は他のプログラムから呼び出しがなく一度も実行されない。 \n",
       "Warning : line 6: A program of the \"SUB\" is never executed. Becasue it is not called by any other program. \n"
       "Warning : line 11: A program of the \"LAST\" is never executed. Becasue it is not called by any other "
       "program. \n"}}},
};

TEST_F(PrgNamesTest, InUseEveryEngineReportsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const InUseCase& c : kInUseCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        CorrectScodeP->InitNameTables();
        PutFile(e, {}, c.prgs);
        plat::ConCapture cap;
        EXPECT_EQ(RunInUse(e), 0);
        EXPECT_EQ(cap.Text(), U8(c.text[e.wide ? 0 : 1][lang]));
        EXPECT_EQ(BasicDataP->WarningKazu, c.warnings);
        EXPECT_EQ(CorrectScodeP->WarningKazu, 0);
        EXPECT_EQ(MsgStoreP->Records.size(), e.wide ? static_cast<size_t>(c.warnings) : 0u);
      }
    }
  }
}

// The warning record has kind 200 and, unlike the duplicate record, stores the line number 5 for
// SUB's start index 4; its first text line repeats the head with that number.
TEST_F(PrgNamesTest, InUseWideRecordNamesTheLineNumber) {
  ResetForRequest({.lang = 0, .checkerTables = false});
  CorrectScodeP->InitNameTables();
  PutFile(kEngs[2], {}, {{0, 3, "MAIN"}, {4, 6, "SUB"}});
  plat::ConCapture cap;
  CkPrgNameInUseNW();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0],
               {.kind = 200, .line = 5, .head = L"警告： ",
                .text = {L"警告： 5 行目： ", L"プログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 ", L""}});
}

TEST_F(PrgNamesTest, NeverCalledTextOfNh) {
  ResetForRequest({.lang = 1, .checkerTables = false});
  CorrectScodeP->InitNameTables();
  EXPECT_EQ(PrgNeverCalledTextA(kEngNH, *BasicDataP, 4, "SUB"),
            "Warning : line 5: A program of the 'SUB' is never executed. Becasue it is not called "
            "by any other program. \n");
  EXPECT_EQ(PrgNeverCalledTextA(kEngNA, *BasicDataP, 4, "SUB"),
            "Warning : line 5: A program of the \"SUB\" is never executed. Becasue it is not called "
            "by any other program. \n");
  ResetForRequest({.lang = 0, .checkerTables = false});
  CorrectScodeP->InitNameTables();
  EXPECT_EQ(PrgNeverCalledTextA(kEngNH, *BasicDataP, 4, "SUB"),
            "警告： 5 行目： プログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 \n");
}

}  // namespace
