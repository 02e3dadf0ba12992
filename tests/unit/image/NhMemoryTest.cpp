/*
 * Tests the NH back end's memory-size checks: the limit check on a word total, the per-program sum
 * of code, DC/DS and literal words, and the getters of the two reserved areas. The table test runs
 * each case in Japanese and English and compares the result, the console text and the error
 * counter. The other tests use the fixture's default language and a nine-line program whose code
 * totals 37 words.
 */
#include <gtest/gtest.h>

#include <string>

#include "NhTestKit.h"
#include "image/NhMemory.h"
#include "image/Passes.h"

using namespace nhtest;

namespace {

using NhMemory = Fixture;

#define OVER_EN(n)                                                                                              \
  L"Error : line 5: Your program needs " n L" words in memory. This simulator has only 3500 words for the sake " \
  L"of simplicity. So more than 3500 words cannot be assiged to your program. Reduce the memory size reserved on " \
  L"your source code. \n"
#define OVER_JA(n)                                                                                           \
  L"エラー： 5 行目： 必要なメモリ数は、少なくても " n L" 個です。 しかし、このシミレータで用意されている全メモリ数は " \
  L"3500 個（パソコンのメモリの節約のため ）なので制限をこえています。 必要なメモリ数が少なくなるように"          \
  L"プログラムを修正してご利用ください。\n"

struct LimitCase {
  int words, result;
  const wchar_t* text[2];
};

const LimitCase kLimitCases[] = {
    {3500, 0, {L"", L""}},
    {3501, 2, {OVER_JA(L"3501"), OVER_EN(L"3501")}},
    {65536, 2, {OVER_JA(L"65536"), OVER_EN(L"65536")}},
    {65537,
     1,
     {L"エラー： 5 行目： 必要な全メモリ数は 65537 個です。 65536 個を超えるメモリ領域は確保できない。 \n",
      L"Error : line 5: Your program needs 65537 words in memory. The comet2 is a 16-bit machine. So it has 65536 "
      L"words in all. More than 65537 words cannot be reserved. \n"}},
};

TEST_F(NhMemory, CkMaxMemoryLimitTable) {
  for (const LimitCase& c : kLimitCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::to_string(c.words) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      plat::ConCapture cap;
      EXPECT_EQ(CkMaxMemoryLimit(*CorrectScodeP, c.words, 4), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      // Any failing case counts exactly one error.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.result > 0 ? 1 : 0);
    }
  }
}

// START / IN / RPUSH / RPOP / LD (2) / POP (1) / an empty line / DS at 7 / END at 8.
void LoadProgram() {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"IN", 12);
  L(2).Op(L"RPUSH", 14);
  L(3).Op(L"RPOP", 7);
  L(4).Op(L"LD", 2);
  L(5).Op(L"POP", 1);
  L(6).Op(L"", 0);
  L(7).Op(L"DS", 0);
  L(8).Op(L"END", 0);
  // The DC/DS block begins at line index 7, the DS line; the empty line and the DS hold no words.
  Program(0, 0, 7, 8);
}

TEST_F(NhMemory, ProgramOfExactly3500WordsFits) {
  LoadProgram();  // 1 + 12 + 14 + 7 + 2 + 1 = 37 words of code
  // 37 code words + 3163 DC/DS words + 300 literal words make exactly 3500.
  CorrectScodeP->max_rl_memory_d = 3500 - 37 - 300;
  CorrectScodeP->max_rl_memory_l = 300;
  plat::ConCapture cap;
  EXPECT_EQ(CkMaxMemory(*CorrectScodeP, 0), 0);
  EXPECT_EQ(cap.Text(), "");
}

TEST_F(NhMemory, ProgramOfOneWordMoreNamesTheFirstDcDsLine) {
  LoadProgram();
  CorrectScodeP->max_rl_memory_d = 3500 - 37 + 1;
  plat::ConCapture cap;
  EXPECT_EQ(CkMaxMemory(*CorrectScodeP, 0), 2);
  // 37 + 3464 = 3501 words. Character 13 of the text is the line digit, changed from 5 to 8
  // because the report names line index 7, the first DC/DS line.
  EXPECT_EQ(cap.Text(), U8(std::wstring(OVER_EN(L"3501")).replace(13, 1, L"8")));
}

TEST_F(NhMemory, LiteralAreaOverItsLimit) {
  LoadProgram();
  CorrectScodeP->max_rl_memory_l = 301;
  plat::ConCapture cap;
  // The literal area allows 300 words, so 301 comes back as the result and the text asks for a cut
  // of 1.
  EXPECT_EQ(CkMaxMemory(*CorrectScodeP, 0), 301);
  EXPECT_EQ(cap.Text(), "Prg Error: MaxMemoryLiteral < max_rl_memory_l\nReduce Your litereal word size by 1. \n"
                        "CkMaxMemory line=79 ");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
}

TEST_F(NhMemory, DcDsAreaOverItsLimit) {
  LoadProgram();
  CorrectScodeP->max_rl_memory_d = 3502;
  plat::ConCapture cap;
  // The DC/DS area allows 3500 words; 3502 comes back and the text asks for a cut of 2.
  EXPECT_EQ(CkMaxMemory(*CorrectScodeP, 0), 3502);
  EXPECT_EQ(cap.Text(), U8(L"Prg Error: MaxMemoryDCDS < max_rl_memory_d\nReduce your reserved DC and DS memory size"
                           L"　by 2. \nCkMaxMemory line=66 "));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
}

TEST_F(NhMemory, UnknownWordCountIsReportedAndNotCounted) {
  LoadProgram();
  CorrectScodeP->word_kazu[5] = 3;
  plat::ConCapture cap;
  EXPECT_EQ(CkMaxMemory(*CorrectScodeP, 0), 0);
  EXPECT_EQ(cap.Text(), "Error : line 6: Unknown error in CkMaxMemory(). ");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

TEST_F(NhMemory, TotalsAreReportedOnEveryCallWhenOverTheLimit) {
  CorrectScodeP->max_rl_memory_d = 3501;
  CorrectScodeP->max_rl_memory_l = 301;
  plat::ConCapture cap;
  // Each getter returns the stored value even over its limit, prints one report and counts one
  // error, which makes two.
  EXPECT_EQ(Get_max_rl_memory_d(*CorrectScodeP), 3501);
  EXPECT_EQ(Get_max_rl_memory_l(*CorrectScodeP), 301);
  EXPECT_EQ(cap.Text(), "Prg Error: (MaxMemoryDCDS < max_rl_memory_d)\nGetSetCS line=228 \n"
                        "Prg Error: (MaxMemoryLiteral < max_rl_memory_l)\nGetSetCS line=240 \n");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
}

}  // namespace
