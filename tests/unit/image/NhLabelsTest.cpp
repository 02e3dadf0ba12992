/*
 * Checks the label and program-name passes against rows set up by the fixture. CkLabelDouble and
 * CkLabelInUse scan label rows for duplicates and for labels never referred to. CkPrgNameN
 * validates the label of a program's START row, records the name and sets that label's address.
 * CkPrgNameDoubleBD and CkPrgNameInUseBD then work on the per-file name table in TBasicData. Each
 * case is run in Japanese and English, and the tests compare the console text and the ErrorKazu,
 * NoteKazu or WarningKazu counters.
 */
#include <gtest/gtest.h>

#include <string>

#include "NhTestKit.h"
#include "image/Passes.h"

using namespace nhtest;

namespace {

using NhLabels = Fixture;

// Blank labels are skipped and each LOOP is compared only with the next LOOP. Three copies
// therefore give two errors (rows 2 and 4, then rows 4 and 6), not three, and the pass still
// returns 0.
TEST_F(NhLabels, EveryRowIsPairedWithItsNextTwin) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    L(0).Label(L"MAIN");
    L(1).Label(L"LOOP");
    L(2).Label(L" ");
    L(3).Label(L"LOOP");
    L(4).Label(L" ");
    L(5).Label(L"LOOP");
    plat::ConCapture cap;
    EXPECT_EQ(CkLabelDouble(*CorrectScodeP, 0, 6), 0);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"エラー： 2 行目 と 4 行目： 同じラベル LOOP が二つある。"
                                         L"エラー： 4 行目 と 6 行目： 同じラベル LOOP が二つある。"
                                       : L"Error : The label LOOP is already defined. Duplication of the same label of "
                                         L"LOOP. line=2 and line=4 Each of the labels must be unique in a program. "
                                         L"Error : The label LOOP is already defined. Duplication of the same label of "
                                         L"LOOP. line=4 and line=6 Each of the labels must be unique in a program. "));
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
  }
}

// Row 3 is marked as referenced and the blank label at row 8 is skipped. That leaves MAIN and
// IDLE, each reported as a note with a 1-based line number.
TEST_F(NhLabels, UnreferencedLabelsOfEveryRow) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    L(0).Label(L"MAIN");
    L(3).Label(L"USED");
    L(7).Label(L"IDLE");
    L(8).Label(L" ");
    CorrectScodeP->LabelRefKazu[3] = 1;
    plat::ConCapture cap;
    EXPECT_EQ(CkLabelInUse(), 0);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"注意： 1 行目： ラベル  \"MAIN\"  は一度も参照されない。 \n"
                                         L"注意： 8 行目： ラベル  \"IDLE\"  は一度も参照されない。 \n"
                                       : L"Note : line 1:  \"MAIN\" Unreferenced label  \n"
                                         L"Note : line 8:  \"IDLE\" Unreferenced label  \n"));
    EXPECT_EQ(CorrectScodeP->NoteKazu, 2);
  }
}

// result is the return code of CkPrgNameN, and errors is the expected ErrorKazu.
struct NameCase {
  std::wstring row;
  int result, errors;
  const wchar_t* text[2];
};

// Return codes: -1 no label, -2 leading digit, -3 character other than a capital or digit, -4
// longer than 8, -5 GR0 to GR7. GR8 is accepted. A lower-case letter counts two errors: one for
// the invalid character and one for the small letter.
const NameCase kNameCases[] = {
    {L"MAIN START", 0, 0, {L"", L""}},
    {L"GR8 START", 0, 0, {L"", L""}},
    {L"ABCDEFGH START", 0, 0, {L"", L""}},
    {L" START", -1, 1,
     {L"エラー： 3 行目： START アセンブラ命令の左にラベルが必要。",
      L"Error : line 3: A label is expected at the left side of the START assembler instruction. \n"}},
    {L"1MAIN START", -2, 1,
     {L"エラー： 3 行目： ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n",
      L"Error : line 3: The first letter of a label must be a capital alphabetical letter. \nA numeral is not allowed "
      L"to be used as the first letter of a label. \n"}},
    {L"MaIN START", -3, 2,
     {L"エラー： 3 行目： ラベル 'MaIN' に英大文字、 数字 以外の文字が使われている。 "
      L"ラベルに英小文字が使われている。　英小文字は使えない。 ",
      L"Error : line 3: There is non-alpha-numeral character in the label of 'MaIN'. There is a small letter in the "
      L"label. A small letter is not allowed for casl2. \n"}},
    {L"ABCDEFGHI START", -4, 1,
     {L"エラー： 3 行目： ラベルの長さは８文字まで。 \n9 文字ある。\n",
      L"Error : line 3: A label must be 1 to 8 characters in length. \nThere are 9 letters. \n"}},
    {L"GR0 START", -5, 1,
     {L"エラー： 3 行目： ラベルに予約語(GR0 - GR7) は使えない。\n",
      L"Error : line 3: The reserved words(GR0-GR7) are not allowed in a label of casl2. \n"}},
};

// StartLineList places program 1 at row 2. Its start address 40 becomes the label address even
// when the name is refused.
TEST_F(NhLabels, CkPrgNameNTable) {
  for (const NameCase& c : kNameCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(U8(c.row) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      L(2).Row(c.row);
      BasicDataP->StartLineList[1] = 2;
      BasicDataP->PrgStartAdrNH[1] = 40;
      plat::ConCapture cap;
      EXPECT_EQ(CkPrgNameN(*CorrectScodeP, 1), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->LabelAdr[2], 40);
      EXPECT_EQ(CorrectScodeP->LabelRefKazu[2], 0);  // only the first program's name counts as referred to
    }
  }
}

// Program 0's name is recorded with its row, and the row gets one reference.
TEST_F(NhLabels, NameIsStoredAtOnceAndTheFirstProgramMarked) {
  L(0).Row(L"MAIN START");
  EXPECT_EQ(CkPrgNameN(*CorrectScodeP, 0), 0);
  EXPECT_STREQ(BasicDataP->PrgNameChH[0], "MAIN");
  EXPECT_EQ(BasicDataP->PrgNameLine[0], 0);
  EXPECT_EQ(CorrectScodeP->LabelRefKazu[0], 1);
}

// A 20-character name returns -4, and only its first 14 characters are kept in the name table.
TEST_F(NhLabels, NameLongerThanItsSlotIsRefusedAndCut) {
  L(0).Row(L"ABCDEFGHIJKLMNOPQRST START");
  plat::ConCapture cap;
  EXPECT_EQ(CkPrgNameN(*CorrectScodeP, 0), -4);
  EXPECT_STREQ(BasicDataP->PrgNameChH[0], "ABCDEFGHIJKLMN");
  EXPECT_EQ(cap.Text(), "Error : line 1: A label must be 1 to 8 characters in length. \nThere are 20 letters. \n");
}

// Duplicates are reported with 1-based program numbers, so slots 1 and 2 appear as Program 2 and
// Program 3. The pass returns 1.
TEST_F(NhLabels, SameNameTwice) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    TBasicData& bd = *BasicDataP;
    bd.PrgKazuInFile = 3;
    std::strcpy(bd.PrgNameChH[0], "MAIN");
    std::strcpy(bd.PrgNameChH[1], "SUB");
    std::strcpy(bd.PrgNameChH[2], "SUB");
    plat::ConCapture cap;
    EXPECT_EQ(CkPrgNameDoubleBD(), 1);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"エラー： プログラム名の重複：  \"SUB\"  ２ 個ある。 \n2 番目と 3 番目のプログラムが同名である。 "
                                       : L"Error :  \"SUB\"  Duplication of the program name. The program name has "
                                         L"been already defined in both Program 2 and Program 3. \nEach of the names "
                                         L"must be unique. \n"));
    EXPECT_EQ(bd.ErrorKazu, 1);
  }
}

TEST_F(NhLabels, ProgramsNothingCalls) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    TBasicData& bd = *BasicDataP;
    bd.PrgKazuInFile = 3;
    std::strcpy(bd.PrgNameChH[0], "MAIN");
    std::strcpy(bd.PrgNameChH[1], "SUB1");
    std::strcpy(bd.PrgNameChH[2], "SUB2");
    bd.PrgNameLine[2] = 9;
    bd.PrgCalled[1] = 1;
    plat::ConCapture cap;
    EXPECT_EQ(CkPrgNameInUseBD(), 0);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"警告： 10 行目： プログラム SUB2 は他のプログラムから呼び出しがなく一度も実行されない。 \n"
                                       : L"Warning : line 10: A program of the 'SUB2' is never executed. Becasue it is "
                                         L"not called by any other program. \n"));
    EXPECT_EQ(bd.WarningKazu, 1);
    EXPECT_EQ(bd.PrgCalled[0], 1);
  }
}

}  // namespace
