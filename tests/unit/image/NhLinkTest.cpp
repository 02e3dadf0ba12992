/*
 * Covers the NH link: SetPrgStartAdrsNH places the programs of a file one after another within the
 * 3500-word memory. InitialSetMemory and SetMemory lay one program's instruction words, macro-area
 * words, DC/DS area and literal area into Comet2P->Mry. Alongside that they fill LineToAdr,
 * LineToWordKazu and AdrToLine and set maxAdr. Overflow of the memory is reported as a linker
 * error whose return value is the shortfall.
 */
#include <gtest/gtest.h>

#include <string>

#include "NhTestKit.h"
#include "image/NhAreas.h"
#include "image/NhLink.h"
#include "shell/Game.h"
#include "image/Passes.h"

using namespace nhtest;

namespace {

using NhLink = Fixture;

// Start addresses are running sums of the sizes: 0, then 1000, then 1000 + 1500 = 2500.
TEST_F(NhLink, StartAddressesFollowTheSizes) {
  TBasicData& bd = *BasicDataP;
  bd.PrgKazuInFile = 3;
  bd.PrgSizeNH[0] = 1000;
  bd.PrgSizeNH[1] = 1500;
  bd.PrgSizeNH[2] = 1000;
  plat::ConCapture cap;
  EXPECT_EQ(SetPrgStartAdrsNH(), 0);
  EXPECT_EQ(bd.PrgStartAdrNH[1], 1000);
  EXPECT_EQ(bd.PrgStartAdrNH[2], 2500);
  EXPECT_EQ(cap.Text(), "");
}

// 1000 + 1500 + 1001 = 3501 words, one past the memory, so the call returns 1 and counts one
// error.
TEST_F(NhLink, ProgramsOfMoreThan3500Words) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    TBasicData& bd = *BasicDataP;
    bd.PrgKazuInFile = 3;
    bd.PrgSizeNH[0] = 1000;
    bd.PrgSizeNH[1] = 1500;
    bd.PrgSizeNH[2] = 1001;
    plat::ConCapture cap;
    EXPECT_EQ(SetPrgStartAdrsNH(), 1);
    EXPECT_EQ(cap.Text(), U8(lang == 0 ? L"エラー： 必要な全メモリ数は 3501 個です。 しかし、このシミレータで用意されている"
                                       L"全メモリ数は 3500 個（パソコンのメモリの節約のため*）なので制限をこえています。 "
                                       L"工夫をしてご利用ください。"
                                     : L"Error : Your program needs all the 3501 words in memory. This simulator has "
                                       L"only 3500 words in it. You should reduce the reserved memories by your "
                                       L"program. "));
    EXPECT_EQ(bd.ErrorKazu, 1);
  }
}

// START / RET / DS n / END at address `start`.
void LoadDsProgram(int n, int start) {
  // START and RET take one word each, so the DS area begins at start + 2.
  L(0).Label(L"MAIN").Op(L"START", 1).Words(0);
  L(1).Op(L"RET", 1).Words(0x8100);
  L(2).Label(L"AREA").Op(L"DS", n);
  L(3).Op(L"END", 0);
  Program(0, 0, 2, 3, start);
  // Setting max_rl_memory_d to n makes the DC/DS area as large as the DS line.
  CorrectScodeP->max_rl_memory_d = n;
}

// 1 + 1 + 3498 fills all 3500 words. SetMemory recomputes maxAdr, so the planted 7 is replaced.
TEST_F(NhLink, ImageOfExactly3500WordsIsWhole) {
  LoadDsProgram(3498, 0);
  TGame game;
  plat::ConCapture cap;
  EXPECT_EQ(InitialSetMemory(game, *CorrectScodeP), 0);
  EXPECT_EQ(Comet2P->maxAdr, 3500);
  Comet2P->maxAdr = 7;
  EXPECT_EQ(SetMemory(game, 0), 0);
  EXPECT_EQ(Comet2P->maxAdr, 3500);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(Comet2P->Mry[1], Word16NH(0x8100));
  EXPECT_EQ(BasicDataP->LineToAdr[2], 2);
  EXPECT_EQ(BasicDataP->LineToWordKazu[2], 3498);
  // The last word, at address 3499, still maps to the DS line.
  EXPECT_EQ(BasicDataP->AdrToLine[3499], 2);
}

TEST_F(NhLink, DcDsAreaPastTheMemoryIsALinkerError) {
  LoadDsProgram(600, 3000);
  TGame game;
  plat::ConCapture cap;
  // The image needs 3000 + 2 + 600 = 3602 words, so the return is 3500 - 3602 = -102.
  EXPECT_EQ(SetMemory(game, 0), 3500 - 3002 - 600);
  EXPECT_EQ(cap.Text(), "Linker Error: Error : line 4: Your program needs 3602 words in memory. This simulator has "
                        "only 3500 words for the sake of simplicity. So more than 3500 words cannot be assiged to "
                        "your program. Reduce the memory size reserved on your source code. \n785E3A85\n"
                        "SetMemory25 line=191 u+cs->Get_max_rl_memory_d()\n");
  EXPECT_EQ(game.ErrorKazu, 1);
}

TEST_F(NhLink, LiteralAreaPastTheMemoryIsALinkerError) {
  LoadDsProgram(0, 3490);
  CorrectScodeP->max_rl_memory_l = 20;
  TGame game;
  plat::ConCapture cap;
  // The code ends at 3492 and the 20 literal words bring the need to 3512, so the return is -12.
  EXPECT_EQ(SetMemory(game, 0), 3500 - 3492 - 20);
  EXPECT_EQ(cap.Text(), "Linker Error: Error : line 4: Your program needs 3512 words in memory. This simulator has "
                        "only 3500 words for the sake of simplicity. So more than 3500 words cannot be assiged to "
                        "your program. Reduce the memory size reserved on your source code. \n729E3A74\n"
                        "SetMemory25 line=207 u+cs->Get_max_rl_memory_l()\n");
}

// IN takes 12 and RPUSH 14 words from the macro area, in line order. They fill addresses 1 to 12
// and 13 to 26, so NOP lands at 27 and maxAdr is 28.
TEST_F(NhLink, MacroWordsComeFromTheAreaInLineOrder) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"IN", 12);
  L(2).Op(L"RPUSH", 14);
  L(3).Label(L"NEXT").Op(L"NOP", 1);
  L(4).Op(L"END", 0);
  Program(0, 0, 4, 4, 0);
  for (int k = 0; k < 26; ++k) AppendMacroWordNH(*CorrectScodeP, 1000 + k);
  TGame game;
  EXPECT_EQ(SetMemory(game, 0), 0);
  for (int k = 0; k < 26; ++k) {
    EXPECT_EQ(Comet2P->Mry[1 + k], 1000 + k);
    EXPECT_EQ(BasicDataP->AdrToLine[1 + k], k < 12 ? 1 : 2);
  }
  EXPECT_EQ(BasicDataP->LineToAdr[1], 1);
  EXPECT_EQ(BasicDataP->LineToWordKazu[1], 12);
  EXPECT_EQ(BasicDataP->LineToAdr[2], 13);
  EXPECT_EQ(BasicDataP->LineToAdr[3], 27);
  EXPECT_EQ(Comet2P->maxAdr, 28);
  EXPECT_EQ(Comet2P->Mry[28], 0);
}

// The DC line follows START and RET at 10 + 2 = 12, and the labelled empty DS before it shares
// that address.
TEST_F(NhLink, LabelledEmptyDsStandsAtTheNextDataWord) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"RET", 1);
  L(2).Label(L"A").Op(L"DS", 0);
  L(3).Op(L"DC", 2);
  L(4).Label(L"B").Op(L"DS", 0);
  L(5).Op(L"END", 0);
  Program(0, 0, 2, 5, 10);
  CorrectScodeP->max_rl_memory_d = 2;
  TGame game;
  EXPECT_EQ(SetMemory(game, 0), 0);
  EXPECT_EQ(BasicDataP->LineToAdr[3], 12);
  EXPECT_EQ(BasicDataP->LineToAdr[2], 12);
  EXPECT_EQ(BasicDataP->LineToAdr[4], 3500);
  EXPECT_EQ(BasicDataP->LineToWordKazu[4], 1);
}

// A word count of 3 is not recognised by either pass; both print their messages and leave
// ErrorKazu at 0.
TEST_F(NhLink, UnknownWordCountOfAnInstructionLine) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"LD", 3);
  L(2).Op(L"END", 0);
  Program(0, 0, 2, 2);
  TGame game;
  plat::ConCapture cap;
  InitialSetMemory(game, *CorrectScodeP);
  SetMemory(game, 0);
  EXPECT_EQ(cap.Text(), "Error : line 2: Unknown error in TGame::InitialSetMemory();  Game. "
                        "Error : line 2: Unknown error in TGame::SetMemory(), SetMemory. ");
  EXPECT_EQ(game.ErrorKazu, 0);
}

// Twenty-six OUT lines need 312 macro words; the area holds them all.
TEST_F(NhLink, TwentySixOutLinesExpandWhole) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  for (int k = 1; k <= 26; ++k) L(k).Op(L"OUT", 12).Oprnd(1, L"BUF").Oprnd(2, L"LEN");
  L(27).Op(L"RET", 1).Words(0x8100);
  L(28).Label(L"BUF").Op(L"DS", 1);
  L(29).Label(L"LEN").Op(L"DS", 1);
  L(30).Op(L"END", 0);
  Program(0, 0, 28, 30, 0);
  CorrectScodeP->max_rl_memory_d = 2;
  // AdrCk3 sizes the macro area as 26 × 12 = 312 words.
  EXPECT_EQ(AdrCk3(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CorrectScodeP->MacroKazu, 312);
  TGame game;
  EXPECT_EQ(SetMemory(game, 0), 0);
  // The last OUT line starts at 1 + 25 × 12 = 301. RET follows at 313, then BUF at 314 and LEN at
  // 315, which are the operand addresses inside the expansion; maxAdr is 316.
  const int last = 1 + 25 * 12;
  const int want[12] = {0x7001, 0, 0x7002, 0, 0x1210, 314, 0x1220, 315, Word16NH(0xF000), 2, 0x7120, 0x7110};
  for (int w = 0; w < 12; ++w) EXPECT_EQ(Comet2P->Mry[last + w], want[w]) << w;
  EXPECT_EQ(Comet2P->Mry[313], Word16NH(0x8100));
  EXPECT_EQ(Comet2P->maxAdr, 316);
}

// A file with no programs links to nothing and returns 0.
TEST_F(NhLink, NoProgramLinksNothing) {
  TGame game;
  EXPECT_EQ(Link2(game), 0);
}

}  // namespace
