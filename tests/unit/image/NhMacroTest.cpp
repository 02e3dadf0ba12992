/*
 * Tests the NH back end's IN/OUT macro expansion, its macro operand check and its START operand
 * check against tables of cases, each run once in Japanese and once in English. Every case resets
 * the shared objects, writes a small program straight into the NH tables through the test kit and
 * captures the console. It then compares the return value, the printed text, the macro words
 * produced and the error counter. Program records are written with the program at work last,
 * because each Program call makes its own program the current one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NhTestKit.h"
#include "image/NhAreas.h"
#include "image/NhMacro.h"

using namespace nhtest;

namespace {

using NhMacro = Fixture;

// Program 0 at address 50: MAIN START / (IN or OUT line, 12 words) / BUF DS (2) /
// LEN DS (1) / END; program 1 is named SUB.
void LoadInOut(const std::wstring& op, const std::wstring& o1, const std::wstring& o2) {
  // With START at 50 taking one word and the macro line twelve, BUF lands at 50 + 1 + 12 = 63 and
  // LEN at 63 + 2 = 65, the addresses the expansion table expects.
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(op, 12).Oprnd(1, o1).Oprnd(2, o2);
  L(2).Label(L"BUF").Op(L"DS", 2);
  L(3).Label(L"LEN").Op(L"DS", 1);
  L(4).Op(L"END", 0);
  // Program 1 is entered first, so the later Program(0, ...) leaves program 0 as the program at
  // work; its name SUB is stored for the cases that use SUB as an operand.
  Program(1, 5, 6, 6, 200);
  std::strcpy(BasicDataP->PrgNameChH[1], "SUB");
  Program(0, 0, 2, 4, 50);
}

// Collects the MacroKazu words the expansion emitted, in order, through MacroWordNH, so a whole
// expansion compares as one vector; an expansion that stopped early yields a shorter vector.
std::vector<int> MacroWords() {
  std::vector<int> w;
  for (int k = 0; k < CorrectScodeP->MacroKazu; ++k) w.push_back(MacroWordNH(k));
  return w;
}

// One row of the expansion table: the macro line's opcode and two operands, the expected return
// value and error count, the expected words, and the expected console text indexed by language (0
// Japanese, 1 English, as the trace names show).
struct ExpandCase {
  const char* name;
  std::wstring op, o1, o2;
  int result, errors;
  std::vector<int> words;
  const wchar_t* text[2];
};

const int F000 = 0xF000;

// The word after F000 is 1 for IN and 2 for OUT; the address words are the resolved addresses 63
// and 65, or 50 when the operand is the program's own label MAIN. On a failing operand the words
// stop just before its address, so a bad first operand leaves five words and a bad second one
// seven. The register case fails with neither message nor counted error, and lower-case buf is
// rejected here even though the operand check alone accepts it.
const ExpandCase kExpandCases[] = {
    {"IN", L"IN", L"BUF", L"LEN", 0, 0, {0x7001, 0, 0x7002, 0, 0x1210, 63, 0x1220, 65, F000, 1, 0x7120, 0x7110},
     {L"", L""}},
    {"OUT", L"OUT", L"BUF", L"LEN", 0, 0, {0x7001, 0, 0x7002, 0, 0x1210, 63, 0x1220, 65, F000, 2, 0x7120, 0x7110},
     {L"", L""}},
    {"own program name", L"IN", L"MAIN", L"LEN", 0, 0,
     {0x7001, 0, 0x7002, 0, 0x1210, 50, 0x1220, 65, F000, 1, 0x7120, 0x7110}, {L"", L""}},
    {"first undefined", L"IN", L"SUB", L"LEN", 1, 1, {0x7001, 0, 0x7002, 0, 0x1210},
     {L"エラー： 2 行目： アドレス定数 SUB と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ ",
      L"Error : line 2:  \"SUB\"  is an undefined address constant. Neither label nor program name is identical "
      L"with the address constant. Make sure of your spelling of  \"SUB\" . "}},
    {"second undefined", L"OUT", L"BUF", L"LENX", 1, 1, {0x7001, 0, 0x7002, 0, 0x1210, 63, 0x1220},
     {L"エラー： 2 行目： アドレス定数 LENX と一致するラベルが存在しない。",
      L"Error : line 2:  \"LENX\"  is an undefined address contant. There is not any label or any programming name which "
      L"is identical with the address contant. "}},
    {"register name", L"IN", L"GR1", L"LEN", 1, 0, {0x7001, 0, 0x7002, 0, 0x1210}, {L"", L""}},
    {"empty second", L"IN", L"BUF", L"", 1, 1, {0x7001, 0, 0x7002, 0, 0x1210, 63, 0x1220},
     {L"エラー： 2 行目： IN はオペランドを二つ必要とする。　", L"Error : line 2: IN takes two operands. "}},
    {"small letters", L"IN", L"buf", L"LEN", 1, 1, {0x7001, 0, 0x7002, 0, 0x1210},
     {L"エラー： 2 行目： buf はアドレス定数ではない。", L"Error : line 2: buf is not an address constant. "}},
};

TEST_F(NhMacro, InOut1NHTable) {
  for (const ExpandCase& c : kExpandCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(c.name) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      LoadInOut(c.op, c.o1, c.o2);
      plat::ConCapture cap;
      EXPECT_EQ(InOut1NH(*CorrectScodeP, 1), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(MacroWords(), c.words);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
    }
  }
}

// Besides the words, a successful expansion sets a reference count of 1 for the label on line
// index 2 (BUF) and stores LEN's address 65 for line index 3.
TEST_F(NhMacro, FoundLabelsAreMarkedWithTheirAddresses) {
  LoadInOut(L"IN", L"BUF", L"LEN");
  InOut1NH(*CorrectScodeP, 1);
  EXPECT_EQ(CorrectScodeP->LabelRefKazu[2], 1);
  EXPECT_EQ(CorrectScodeP->LabelAdr[3], 65);
}

TEST_F(NhMacro, EmptyOperandAfterAnErrorIsSilent) {
  LoadInOut(L"IN", L"BUF", L"");
  // With an error already counted, a missing second operand still fails with result 1, in the
  // check and in the expansion, but nothing is printed.
  CorrectScodeP->ErrorKazu = 1;
  plat::ConCapture cap;
  EXPECT_EQ(CkMacroOprndNH(*CorrectScodeP, 1, 2), 1);
  EXPECT_EQ(InOut1NH(*CorrectScodeP, 1), 1);
  EXPECT_EQ(cap.Text(), "");
}

// One row for CkMacroOprndNH on the second operand of an OUT line: the operand, the expected
// result and the text for each language.
struct OprndCase {
  std::wstring operand;
  int result;
  const wchar_t* text[2];
};

// Result 0 does not mean silence: B-F passes yet prints a message and counts an error, while buf
// passes quietly. Over eight characters, a register name, a literal, a number and an empty operand
// all return 1.
const OprndCase kOprndCases[] = {
    {L"BUF", 0, {L"", L""}},
    {L"buf", 0, {L"", L""}},
    {L"B-F", 0,
     {L"B-F: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。",
      L"B-F: Error : line 2: There is non-capital and non-alphanumeric character in the address constant. "}},
    {L"ABCDEFGHI", 1,
     {L"エラー： 2 行目： アドレス定数は８文字以内。9 文字ある。",
      L"Error : line 2: An address constant(or a label) must be written in eight letters or less. There are 9 "
      L"characters in ABCDEFGHI. "}},
    {L"GR1", 1,
     {L"エラー： 2 行目： OUT マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。ラベル で指定する。（仕様2-4）",
      L"Error : line 2: OUT ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro instruction. "
      L"An operand of a macro must be a label in the program. (Spec. 2-4) "}},
    {L"=#0041", 1,
     {L"エラー： 2 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）",
      L"Error : line 2: An operand of IN must be a label in the program. (Spec. 2-4) An operand of OUT must be a "
      L"label in the program. (Spec. 2-4) "}},
    {L"12", 1,
     {L"エラー： 2 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）",
      L"Error : line 2: An operand of IN must be a label in the program. (Spec. 2-4) An operand of OUT must be a "
      L"label in the program. (Spec. 2-4) "}},
    {L"", 1, {L"エラー： 2 行目： OUT はオペランドを二つ必要とする。  ", L"Error : line 2: OUT takes two operands. "}},
};

TEST_F(NhMacro, CkMacroOprndNHTable) {
  for (const OprndCase& c : kOprndCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(U8(c.operand) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      LoadInOut(L"OUT", L"BUF", c.operand);
      plat::ConCapture cap;
      EXPECT_EQ(CkMacroOprndNH(*CorrectScodeP, 1, 2), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      // The test expects one counted error exactly when that language's text is not empty.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.text[lang][0] ? 1 : 0);
    }
  }
}

// Program 0 at 100: MAIN START op / LD (2) / LOOP NOP / END; program 1 is SUB.
struct StartCase {
  // One row for CkStartAdrOperand: the operand, the result, the error count, the first and second
  // word stored for the START line, and its word count.
  const char* name;
  std::wstring operand;
  int result, errors, first, second, words;
  const wchar_t* text[2];
};

#define START_TOP_EN                                                                                      \
  L"Error : line 1: START assembler instruction defines a top of the program. A top of the address at which " \
  L"a program starts is specified by a label defined in a program. (Spec. 2.3 (1)) "
#define START_TOP_JA \
  L"エラー： 1 行目： START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義されたラベルで指定する。（仕様 2・3（１））"
#define NOT_FOUND_EN(q) \
  L"Error : line 1: There does not exist any label which is identical with an address constant of the " q L". \n"
#define NOT_FOUND_JA(q) L"エラー： 1 行目： アドレス定数 " q L" と一致するラベルが存在しない。\n"

// START sits at 100; with an operand it takes two words, so LD holds 102 and 103 and LOOP is at
// 104, the second word of the label case. Without an operand START keeps one word and both stored
// words stay 0. The lower-case operand counts two errors, one for the bad character and one for
// the failed lookup.
const StartCase kStartCases[] = {
    {"no operand", L"", 0, 0, 0, 0, 1, {L"", L""}},
    {"label", L"LOOP", 0, 0, 0x6400, 104, 2, {L"", L""}},
    // Its own name starts the program after START's two words, never at START itself.
    {"own name", L"MAIN", 0, 0, 0x6400, 102, 2, {L"", L""}},
    {"other program", L"SUB", 1, 1, 0, 0, 2,
     {START_TOP_JA L"START 命令の右にあるアドレス定数を修正する必要がある。\n",
      START_TOP_EN L"START: The address constant at the right side of the START is expected to be corrected. \n"}},
    {"first character", L"#1", 1, 1, 0, 0, 2, {START_TOP_JA L"\n", START_TOP_EN L"\n"}},
    {"nine letters", L"ABCDEFGHI", 1, 1, 0, 0, 2,
     {L"エラー： 1 行目：  \"ABCDEFGHI\"  アドレス定数は８文字以内。9 文字ある。\n",
      L"Error : line 1:  \"ABCDEFGHI\"  An address constant must be 1 to 8 characters in length. \n\n"}},
    {"small letter", L"Ab", 1, 2, 0, 0, 2,
     {L"Ab: エラー： 1 行目：  \"Ab\"  アドレス定数に英大文字と数字以外の文字がある。\n" NOT_FOUND_JA(L" \"Ab\" "),
      L"Ab: Error : line 1: There is a non-alphanumeric letter in the address constant of  \"Ab\" . The address "
      L"constant should be written in capital alphanumeric letters. \n" NOT_FOUND_EN(L" \"Ab\" ")}},
};

TEST_F(NhMacro, CkStartAdrOperandTable) {
  for (const StartCase& c : kStartCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(c.name) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      L(0).Label(L"MAIN").Op(L"START", c.operand.empty() ? 1 : 2).Oprnd(1, c.operand);
      L(1).Op(L"LD", 2);
      L(2).Label(L"LOOP").Op(L"NOP", 1);
      L(3).Op(L"END", 0);
      // Program 1 goes in first so that program 0, written last, is the program at work; both
      // names are stored so that MAIN and SUB can match program names.
      Program(1, 4, 5, 5, 300);
      std::strcpy(BasicDataP->PrgNameChH[0], "MAIN");
      std::strcpy(BasicDataP->PrgNameChH[1], "SUB");
      Program(0, 0, 3, 3, 100);
      plat::ConCapture cap;
      EXPECT_EQ(CkStartAdrOperand(*CorrectScodeP, 0), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->FirstWordN[0], c.first);
      EXPECT_EQ(CorrectScodeP->SecondWordN[0], c.second);
      EXPECT_EQ(CorrectScodeP->word_kazu[0], c.words);
    }
  }
}

}  // namespace
