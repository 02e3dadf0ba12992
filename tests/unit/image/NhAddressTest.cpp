/*
 * Tests CkAdrConst3 and AdrCk3. CkAdrConst3 reads one operand of a line as a label, a program
 * name, a hexadecimal or decimal constant, or a literal. It writes the resulting word into
 * FirstWordN or SecondWordN, or places a literal's words in LiteMry and puts the literal's address
 * in SecondWordN instead. AdrCk3 is the address pass over a whole program, counting code, literal
 * and macro words. The tests lay lines with the L(i) builder and Program, run the call with the
 * console captured, and check the printed text in both languages, ErrorKazu and NoteKazu, and the
 * derived addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NhTestKit.h"
#include "image/NhAddress.h"
#include "image/NhAreas.h"
#include "image/Passes.h"

using namespace nhtest;

namespace {

using NhAddress = Fixture;

// Program 0 at address 100: MAIN START / (line under test, two words) / LOOP NOP /
// RET / END. Program 1 is named LOOP as well, program 2 SUB.
void LoadPrograms() {
  L(0).Row(L"MAIN START").Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"LD", 2).Words(0x1010);
  L(2).Row(L"LOOP NOP").Label(L"LOOP").Op(L"NOP", 1);
  L(3).Op(L"RET", 1);
  L(4).Op(L"END", 0);
  Program(1, 5, 7, 7, 300);
  Program(2, 8, 10, 10, 500);
  // Program 1 is also named LOOP, so a label and a program name share the same text. The label is
  // expected to win.
  std::strcpy(BasicDataP->PrgNameChH[1], "LOOP");
  std::strcpy(BasicDataP->PrgNameChH[2], "SUB");
  Program(0, 0, 4, 4, 100);
  // Code of 4 words and DC/DS of 2 words put the first literal at 100 + 4 + 2 = 106.
  CorrectScodeP->CodeKazu = 4;
  CorrectScodeP->max_rl_memory_d = 2;
}

#define UNDEF_EN(q)                                                                                              \
  L"Error : line 2: " q L" Undefined address constant.  There is neither label nor program name which is "      \
  L"identical with the address constant of " q L". \nThe program name is a label at the left side of START "   \
  L"assembler instruction. \n"
#define UNDEF_JA(q) L"エラー： 2 行目： *アドレス定数 " q L" と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n"
#define RANGE_EN                                                                                   \
  L"Note : line 2: The decimal number is out of range. \nThe range of a decimal number is from zerp " \
  L"to 65535.\nWhen a decimal number exceeds the range, its lower 16-bits is\nsaved in a memory. "   \
  L"(Spec. of CASL2 2.3 (4)) \nWhen a decimal number is between -32768 and 32767 \nit is saved in "  \
  L"a memory as a binary data in 16 digits. \nThe 15th bit is a sign bit. (Spec. of Plenkor) \n"
#define RANGE_JA                                                                                          \
  L"注意： 2 行目： 10 進数の記述が 0 から 65535 までの範囲外にある。\nその下位 16 ビットが格納される。"   \
  L"(仕様 １・２、 注の２)  \n10 進数の記述が -32768 から 32767 のとき、16ビットの2進数データ（最上位ビットを" \
  L"符号ビットとする ）として格納される。 \nその範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n"

// result is CkAdrConst3's return value, errors and notes are the expected counts, and second is
// the expected SecondWordN[1].
struct AdrCase {
  const char* name;
  std::wstring operand;
  const wchar_t* text[2];  // Japanese, English
  int result, errors, notes, second;
};

// A bad hexadecimal length still stores a value with result 0: "#FF" gives 255, and "#12345" keeps
// its low 16 bits, 0x2345. "#FFFF" is read as -1. 70000 gives a note but no error and stores 70000
// - 65536 = 4464. "GR1" is looked up as a name and not found.
const AdrCase kAdrCases[] = {
    {"label", L"LOOP", {L"", L""}, 0, 0, 0, 103},
    {"program name", L"SUB", {L"", L""}, 0, 0, 0, 500},
    {"register text is a name", L"GR1", {UNDEF_JA(L" \"GR1\" "), UNDEF_EN(L" \"GR1\" ")}, 1, 1, 0, 0},
    {"name too long",
     L"LABELTOOLONG",
     {L"エラー： 2 行目：  \"LABELTOOLONG\" : アドレス定数は８文字以内の制限がある。 12 文字ある。 \n",
      L"Error : line 2:  \"LABELTOOLONG\" : An address constant must be 1 to 8 characters in length. There are 12 "
      L"characters in it. \n"},
     1, 1, 0, 0},
    {"two hexadecimal digits",
     L"#FF",
     {L"エラー： 2 行目：  \"#FF\"  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n2 桁しかない。\n",
      L"Error : line 2:  \"#FF\"  A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is "
      L"only 2 digit(s). \n"},
     0, 1, 0, 255},
    {"five hexadecimal digits",
     L"#12345",
     {L"エラー： 2 行目：  \"#12345\"  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n",
      L"Error : line 2:  \"#12345\"  A hexadecimal nmuber should be written in four digits. \n(Spec. 2.3 (4)) \nIt "
      L"is only 5 digit(s). \n"},
     0, 1, 0, 0x2345},
    {"hexadecimal FFFF is -1", L"#FFFF", {L"", L""}, 0, 0, 0, -1},
    {"decimal out of range", L"70000", {RANGE_JA, RANGE_EN}, 0, 0, 1, 4464},
    {"signed decimal with a letter",
     L"-5X",
     {L"エラー： 2 行目： :  \"-5X\" : １０進数の中に数字以外の文字がある。\n",
      L"Error : line 2:  \"-5X\" : There is a non-numerical character in the decimal number. \n"},
     1, 1, 0, 0},
    {"small letters are no literal",
     L"abc",
     {L"エラー： 2 行目： = と その直後の文字 の組み合わせ  \"abc\"  は、リテラルにもラベルにも読み取れない。\n",
      L"Error : line 2: The = and the following letters cannot be read as a literal. \n"},
     1, 1, 0, 0},
};

TEST_F(NhAddress, CkAdrConst3Table) {
  for (const AdrCase& c : kAdrCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(c.name) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      LoadPrograms();
      L(1).Oprnd(2, c.operand);
      plat::ConCapture cap;
      EXPECT_EQ(CkAdrConst3(*CorrectScodeP, 1, 2), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      EXPECT_EQ(CorrectScodeP->NoteKazu, c.notes);
      EXPECT_EQ(CorrectScodeP->SecondWordN[1], c.second);
    }
  }
}

// LabelAdr[2] holds the label's address, and LabelRefKazu[2] counts this one reference.
// PrgCalled[1] stays 0 even though program 1 is also named LOOP.
TEST_F(NhAddress, LabelComesBeforeProgramNameAndIsMarked) {
  LoadPrograms();
  L(1).Oprnd(2, L"LOOP");
  CkAdrConst3(*CorrectScodeP, 1, 2);
  EXPECT_EQ(CorrectScodeP->LabelAdr[2], 103);
  EXPECT_EQ(CorrectScodeP->LabelRefKazu[2], 1);
  EXPECT_EQ(BasicDataP->PrgCalled[1], 0);
}

TEST_F(NhAddress, ProgramNameMarksItsStartLineAndCalledFlag) {
  LoadPrograms();
  L(1).Oprnd(2, L"SUB");
  CkAdrConst3(*CorrectScodeP, 1, 2);
  EXPECT_EQ(BasicDataP->PrgCalled[2], 1);
  EXPECT_EQ(CorrectScodeP->LabelRefKazu[8], 1);
}

TEST_F(NhAddress, StartOperandGoesIntoTheFirstWord) {
  LoadPrograms();
  L(0).Oprnd(1, L"LOOP");
  EXPECT_EQ(CkAdrConst3(*CorrectScodeP, 0, 1), 0);
  EXPECT_EQ(CorrectScodeP->FirstWordN[0], 103);
}

TEST_F(NhAddress, HexadecimalLiteralTakesTheNextLiteralWord) {
  LoadPrograms();
  L(1).Oprnd(2, L"=#FFFF");
  EXPECT_EQ(CkAdrConst3(*CorrectScodeP, 1, 2), 0);
  EXPECT_EQ(CorrectScodeP->LiteMry[0], -1);
  EXPECT_EQ(CorrectScodeP->SecondWordN[1], 106);  // 100 + 4 code + 2 DC/DS words
  EXPECT_EQ(BasicDataP->AdrToLine[106], 1);
  EXPECT_EQ(CorrectScodeP->max_rl_memory_l, 1);
}

// Nine digits are refused with return 1, and no literal word is counted.
TEST_F(NhAddress, HexadecimalLiteralTooLongForTheConversionIsRefused) {
  LoadPrograms();
  L(1).Oprnd(2, L"=#123456789");
  plat::ConCapture cap;
  EXPECT_EQ(CkAdrConst3(*CorrectScodeP, 1, 2), 1);
  EXPECT_EQ(cap.Text(), U8(L"Error : line 2:  \"=#123456789\"  A hexadecimal nmuber should be written in four "
                           L"digits. \n(Spec. 2.3 (4)) \nIt is only 9 digit(s). \n"));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  EXPECT_EQ(CorrectScodeP->max_rl_memory_l, 0);
}

struct DecLiteCase {
  std::wstring literal;
  int word;
  const wchar_t* text[2];
};

// A decimal literal is stored as a signed 16-bit word. 65535 gives -1 and 32768 gives -32768, each
// with a note. Values from -32768 to 32767 are stored silently.
const DecLiteCase kDecLiteCases[] = {
    {L"=65535",
     -1,
     {L"注意： 2 行目： 3 番目の定数： リテラル 十進定数 65535 が -32768 から 32767 までの範囲にないので、その下位"
      L"１６ビットが格納される。（独自仕様）  \n",
      L"Note : line 2 Constant Nr=3: The decimal number 65535 is out of range. The decimal number 65535 should be "
      L"between -32768 and 32767. The lower 16-bits are saved in a memory. (Specification of plenkor). \n"}},
    {L"=-32768", -32768, {L"", L""}},
    {L"=32767", 32767, {L"", L""}},
    {L"=-5", -5, {L"", L""}},
    {L"=32768",
     -32768,
     {L"注意： 2 行目： 3 番目の定数： リテラル 十進定数 32768 が -32768 から 32767 までの範囲にないので、その下位"
      L"１６ビットが格納される。（独自仕様）  \n",
      L"Note : line 2 Constant Nr=3: The decimal number 32768 is out of range. The decimal number 32768 should be "
      L"between -32768 and 32767. The lower 16-bits are saved in a memory. (Specification of plenkor). \n"}},
};

TEST_F(NhAddress, DecimalLiteralTable) {
  for (const DecLiteCase& c : kDecLiteCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(U8(c.literal) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      LoadPrograms();
      L(1).Oprnd(2, c.literal);
      plat::ConCapture cap;
      EXPECT_EQ(CkAdrConst3(*CorrectScodeP, 1, 2), 0);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(CorrectScodeP->LiteMry[0], c.word);
      // A note is expected exactly when the expected text for that language is nonempty.
      EXPECT_EQ(CorrectScodeP->NoteKazu, c.text[lang][0] ? 1 : 0);
      EXPECT_EQ(CorrectScodeP->SecondWordN[1], 106);
    }
  }
}

TEST_F(NhAddress, CharacterLiteralTakesOneWordPerCharacter) {
  LoadPrograms();
  L(1).Oprnd(2, L"='AB''C'");
  CkAdrConst3(*CorrectScodeP, 1, 2);
  const int want[4] = {'A', 'B', '\'', 'C'};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(CorrectScodeP->LiteMry[k], want[k]);
    EXPECT_EQ(BasicDataP->AdrToLine[106 + k], 1);
  }
  EXPECT_EQ(CorrectScodeP->SecondWordN[1], 106);
  EXPECT_EQ(CorrectScodeP->max_rl_memory_l, 4);
}

// Each character, double-byte or single-byte, takes one word, giving two words here.
TEST_F(NhAddress, CharacterLiteralOfADoubleByteCharacterIsOneWord) {
  LoadPrograms();
  L(1).Oprnd(2, L"='漢ｱ'");
  CkAdrConst3(*CorrectScodeP, 1, 2);
  EXPECT_EQ(CorrectScodeP->LiteMry[0], Word16NH(0x6F22));
  EXPECT_EQ(CorrectScodeP->LiteMry[1], Word16NH(0xFF71));
  EXPECT_EQ(CorrectScodeP->max_rl_memory_l, 2);
}

// With the literal area already full, the word is not stored and the last cell stays 0, yet
// max_rl_memory_l still rises past the bound.
TEST_F(NhAddress, LiteralAreaIsBoundedAndTheCountGoesOn) {
  LoadPrograms();
  CorrectScodeP->LiteIndex = kMaxMemoryLiteral;
  L(1).Oprnd(2, L"=7");
  CkAdrConst3(*CorrectScodeP, 1, 2);
  EXPECT_EQ(CorrectScodeP->max_rl_memory_l, kMaxMemoryLiteral + 1);
  EXPECT_EQ(CorrectScodeP->LiteMry[kMaxMemoryLiteral - 1], 0);
}

// START / LD GR1,=5 / RET / DS 2 / END at address 10: code 4 words, DC/DS 2, the
// literal at 10 + 6.
TEST_F(NhAddress, AddressPassLaysTheLiteralAfterCodeAndDcDs) {
  // START, LD and RET make 4 code words, and DS takes 2. The literal 5 therefore lands at 10 + 4 +
  // 2 = 16, and START's first word stays 0.
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"LD", 2).Words(0x1010).Oprnd(2, L"=5");
  L(2).Op(L"RET", 1);
  L(3).Op(L"DS", 2);
  L(4).Op(L"END", 0);
  Program(0, 0, 3, 4, 10);
  CorrectScodeP->max_rl_memory_d = 2;
  EXPECT_EQ(AdrCk3(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CorrectScodeP->CodeKazu, 4);
  EXPECT_EQ(CorrectScodeP->LiteMry[0], 5);
  EXPECT_EQ(CorrectScodeP->SecondWordN[1], 16);
  EXPECT_EQ(CorrectScodeP->FirstWordN[0], 0);
}

// MacroKazu is 14 + 7 + 14 = 35, with the macro words kept in line order. The second RPUSH starts
// at word 21 and repeats the first RPUSH's 14 words.
TEST_F(NhAddress, AddressPassAppendsRegisterMacroWordsInLineOrder) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"RPUSH", 14);
  L(2).Op(L"RPOP", 7);
  L(3).Op(L"RPUSH", 14);
  L(4).Op(L"END", 0);
  Program(0, 0, 4, 4);
  AdrCk3(*CorrectScodeP, 0);
  const int push[14] = {0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0, 0x7006, 0, 0x7007, 0};
  const int pop[7] = {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};
  EXPECT_EQ(CorrectScodeP->MacroKazu, 35);
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(MacroWordNH(k), push[k]);
    EXPECT_EQ(MacroWordNH(21 + k), push[k]);
  }
  for (int k = 0; k < 7; ++k) EXPECT_EQ(MacroWordNH(14 + k), pop[k]);
}

TEST_F(NhAddress, AddressPassStopsAtAnUnlistedOpcodeOfTwoWords) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    L(0).Label(L"MAIN").Op(L"START", 1);
    L(1).Op(L"FOO", 2);
    L(2).Op(L"LD", 2).Oprnd(2, L"GR9");
    L(3).Op(L"END", 0);
    Program(0, 0, 3, 3);
    plat::ConCapture cap;
    EXPECT_EQ(AdrCk3(*CorrectScodeP, 0), 1);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"エラー： 2 行目：  \"FOO\"  に該当する命令がない。word_kazu[1]=2\n\n"
                                       : L"Error : line 2: There is not any opcode which is identical with  \"FOO\" "
                                         L". FOO is not an opcode. \n"));
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  }
}

TEST_F(NhAddress, AddressPassPassesAnUnlistedOpcodeOfOneWord) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"FOO", 1);
  L(2).Op(L"", 5);
  L(3).Op(L"END", 0);
  Program(0, 0, 3, 3);
  plat::ConCapture cap;
  EXPECT_EQ(AdrCk3(*CorrectScodeP, 0), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(CorrectScodeP->word_kazu[2], 0);
}

}  // namespace
