/*
 * Exercises the DC and DS passes on hand-built lines, each test starting from tables emptied by
 * the fixture or by ResetForRequest. dc_word_kazu runs first and fills word_kazu for a DC line.
 * dc_memory_in then writes that line's constants into DcDsMry and advances max_rl_memory_d.
 * GetDcLine maps a source line to its slot in DcLine, which indexes the constant texts in DcChH.
 * dcdsWordKazu40 and dcds_memory_in cover the DC and DS lines of a whole program, and the tests
 * check the console text in both languages along with the counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NhTestKit.h"
#include "image/NhAreas.h"
#include "image/NhDcDs.h"
#include "image/Passes.h"

using namespace nhtest;

namespace {

using NhDcDs = Fixture;

// One DC line at `line` (DC position 0) with its constant texts, in a program whose
// lines 0 (START, 1 word) and 1 (2 words) stand before it, starting at address 100.
void LoadDc(int line, const std::vector<std::wstring>& consts) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"LD", 2);
  L(2).Label(L"LABEL").Op(L"DC", 0);
  for (int i = 3; i <= line; ++i) L(i).Op(L"DC", 0);
  L(line + 1).Op(L"END", 0);
  Program(0, 0, 2, line + 1, 100);
  // Registering the line as DC slot 0 is what lets the passes find its constants in DcChH[0].
  CorrectScodeP->DcLine[0] = line;
  for (size_t k = 0; k < consts.size(); ++k) {
    // The size of the fixed slot bounds the copy, so an over-long constant text cannot spill into
    // the next slot.
    Put(CorrectScodeP->DcChH[0][k], sizeof CorrectScodeP->DcChH[0][k], consts[k]);
  }
}

// Reading only up to max_rl_memory_d shows exactly the words the pass claims to have written, so
// the vector comparison checks the count as well as the values.
std::vector<int> AreaWords() {
  std::vector<int> w;
  for (int k = 0; k < CorrectScodeP->max_rl_memory_d; ++k) w.push_back(CorrectScodeP->DcDsMry[k]);
  return w;
}

// words is the expected word_kazu, area the expected DcDsMry contents, and text the expected
// console output, indexed 0 for Japanese and 1 for English.
struct DcCase {
  const char* name;
  std::vector<std::wstring> consts;
  int words;
  std::vector<int> area;
  const wchar_t* text[2];
};

// Worked values: 'AB' gives the character codes 65 and 66. 'It''s' stores a single apostrophe (39)
// for the doubled one, so it takes 4 words. #FFFF and -1 are the same 16-bit word. 70000 keeps its
// low 16 bits: 70000 - 65536 = 4464 = 0x1170.
const DcCase kDcCases[] = {
    {"decimal, hexadecimal and characters", {L"1", L"#000A", L"'AB'"}, 4, {1, 10, 65, 66}, {L"", L""}},
    {"doubled apostrophe", {L"'It''s'"}, 4, {73, 116, 39, 115}, {L"", L""}},
    {"double-byte and half-width katakana", {L"'漢ｱ'"}, 2, {Word16NH(0x6F22), Word16NH(0xFF71)}, {L"", L""}},
    {"signed decimal and FFFF", {L"-1", L"#FFFF"}, 2, {-1, -1}, {L"", L""}},
    {"address constant of this program", {L"LABEL"}, 1, {103}, {L"", L""}},
    {"decimal out of range",
     {L"5", L"70000"},
     2,
     {5, 0x1170},
     {L"注意： 3 行目： 2 番目の定数： 十進定数 70000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが"
      L"格納される。（仕様2・3（４））  \n",
      L"Note : line 3:  Constant Nr=2: 70000 The decimal number constant is out of range. It should be between "
      L"-32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"}},
};

// Each case runs once per language on freshly reset tables, so no counter or area word carries
// over between runs.
TEST_F(NhDcDs, DcWordsTable) {
  for (const DcCase& c : kDcCases) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(c.name) + (lang ? " English" : " Japanese"));
      ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
      LoadDc(2, c.consts);
      EXPECT_EQ(dc_word_kazu(*CorrectScodeP, 2), 0);
      EXPECT_EQ(CorrectScodeP->word_kazu[2], c.words);
      // The capture starts after the word count, so the expected text covers only dc_memory_in's
      // output.
      plat::ConCapture cap;
      EXPECT_EQ(dc_memory_in(*CorrectScodeP, 2), 0);
      EXPECT_EQ(cap.Text(), U8(c.text[lang]));
      EXPECT_EQ(AreaWords(), c.area);
      // OprndKazuN records how many constants the line holds, one per element of consts.
      EXPECT_EQ(CorrectScodeP->OprndKazuN[2], static_cast<int>(c.consts.size()));
    }
  }
}

// Resolving an address constant also counts one reference to the label it names, which keeps that
// label from being reported as unreferenced.
TEST_F(NhDcDs, AddressConstantMarksItsLabel) {
  LoadDc(2, {L"LABEL"});
  dc_memory_in(*CorrectScodeP, 2);
  EXPECT_EQ(CorrectScodeP->LabelAdr[2], 103);
  EXPECT_EQ(CorrectScodeP->LabelRefKazu[2], 1);
}

TEST_F(NhDcDs, MoreThanTwentyConstantsInALine) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .nhRows = true, .messages = false, .machine = true});
    LoadDc(2, std::vector<std::wstring>(21, L"1"));
    plat::ConCapture cap;
    EXPECT_EQ(dc_word_kazu(*CorrectScodeP, 2), -1);
    EXPECT_EQ(cap.Text(),
              U8(lang == 0 ? L"エラー： 3 行目： DC オペランドの数は、一行につき 20 個に制限されています。（Plenkor の"
                             L"独自仕様）\n21 個あります。\nDC オペランドの個数を削減する必要があります。 \n"
                           : L"Error : line 3: There are too many operands of DC instruction. The number of the DC "
                             L"operands is limited to 20 in a line (Spec. of Plenkor). There are 21 operands. "
                             L"Decrease the number of the operands in the line. \n"));
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  }
}

// An unrecognised constant makes each pass return 1 and print its message without raising
// ErrorKazu.
TEST_F(NhDcDs, UnknownConstantIsReportedUncounted) {
  LoadDc(2, {L"1", L"?"});
  plat::ConCapture cap;
  EXPECT_EQ(dc_word_kazu(*CorrectScodeP, 2), 1);
  EXPECT_EQ(dc_memory_in(*CorrectScodeP, 2), 1);
  EXPECT_EQ(cap.Text(), U8(L"エラー： 3 行目： An unknown error in dc_word_kazu(i);."
                           L"Error : line 3: An unknown error in dc_memory_in(i);. k=1"));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

TEST_F(NhDcDs, PositionOfALineAmongTheDcLines) {
  EXPECT_EQ(GetDcLine(*CorrectScodeP, 9), 0);  // empty table
  CorrectScodeP->DcLine[0] = 4;
  CorrectScodeP->DcLine[1] = 9;
  // A line found in the table yields its slot index.
  EXPECT_EQ(GetDcLine(*CorrectScodeP, 9), 1);
  EXPECT_EQ(GetDcLine(*CorrectScodeP, 7), 2);  // not in the table: the number of DC lines
  for (int k = 0; k < kNhDcLines; ++k) CorrectScodeP->DcLine[k] = 100 + k;
  plat::ConCapture cap;
  // A full table with no match yields kNhDcLines and prints nothing.
  EXPECT_EQ(GetDcLine(*CorrectScodeP, 7), kNhDcLines);
  EXPECT_EQ(cap.Text(), "");
  // A line beyond the full table holds no constants: nothing is read past it.
  EXPECT_EQ(dc_word_kazu(*CorrectScodeP, 7), 0);
  EXPECT_EQ(CorrectScodeP->word_kazu[7], 0);
}

// Program p of `n` DS lines of one word each, from line `start`.
int LoadDsProgram(int p, int start, int n) {
  // Every DS line takes the operand "1", so each one stands for one word.
  L(start).Label(L"P").Op(L"START", 1);
  L(start + 1).Op(L"RET", 1);
  for (int k = 0; k < n; ++k) L(start + 2 + k).Op(L"DS", 0).Oprnd(0, L"1");
  // The returned line after END lets a second program be loaded straight after the first.
  const int end = start + 2 + n;
  L(end).Op(L"END", 0);
  Program(p, start, start + 2, end);
  return end + 1;
}

// The limit counts the DC and DS lines of the whole file. Program 0 alone (30 lines) passes, but
// adding program 1 brings the total to 30 + 26 = 56, over 55, so only the second call fails.
TEST_F(NhDcDs, FiftySixDcAndDsLinesOfTheFileAreTooMany) {
  const int next = LoadDsProgram(0, 0, 30);
  LoadDsProgram(1, next, 26);
  plat::ConCapture cap;
  EXPECT_EQ(dcdsWordKazu40(*CorrectScodeP, 0), 0);
  EXPECT_EQ(dcdsWordKazu40(*CorrectScodeP, 1), -1);
  EXPECT_EQ(cap.Text(), U8(L"エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=55 行に制限されています。　\n"
                           L"DC行が 0 行あります。 \nDS行が 56 行あります。 \nDCとDSの行の数の合計が 56 行あります。 \n"
                           L"メモリの節約のため削減をお願いします。 \n"));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
}

TEST_F(NhDcDs, DsWordsComeAsZerosAndTheCountsSet) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"RET", 1);
  // This size comes from the row text "A DS 3", giving word_kazu 3.
  L(2).Op(L"DS", 0).Row(L"A DS 3");
  L(3).Op(L"DS", 0).Oprnd(0, L"0");
  L(4).Op(L"END", 0);
  Program(0, 0, 2, 4);
  EXPECT_EQ(dcdsWordKazu40(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CorrectScodeP->word_kazu[2], 3);
  // The stale word shows that dcds_memory_in writes zeros rather than leaving old contents in
  // place.
  CorrectScodeP->DcDsMry[0] = 9;
  EXPECT_EQ(dcds_memory_in(*CorrectScodeP, 0), 0);
  EXPECT_EQ(AreaWords(), (std::vector<int>{0, 0, 0}));
  // The DS 0 line adds no words but still counts as a DS line.
  EXPECT_EQ(DsLineCountNH(), 2);
}

// The second DS would bring the area to 600 + 3000 = 3600 words, over the 3500-word memory. The
// pass reports it at that line and stops, so max_rl_memory_d keeps only the first line's 600.
TEST_F(NhDcDs, DsBeyondTheAreaStopsAtItsLine) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"RET", 1);
  L(2).Op(L"DS", 0).Oprnd(0, L"600");
  L(3).Op(L"DS", 0).Oprnd(0, L"3000");
  L(4).Op(L"END", 0);
  Program(0, 0, 2, 4);
  plat::ConCapture cap;
  EXPECT_EQ(dcds_memory_in(*CorrectScodeP, 0), 2);
  EXPECT_EQ(cap.Text(), "Error : line 4: Your program needs 3600 words in memory. This simulator has only 3500 "
                        "words for the sake of simplicity. So more than 3500 words cannot be assiged to your "
                        "program. Reduce the memory size reserved on your source code. \n");
  EXPECT_EQ(CorrectScodeP->max_rl_memory_d, 600);
}

TEST_F(NhDcDs, DcWordsPastTheAreaAreCountedNotWritten) {
  LoadDc(2, {L"1", L"2"});
  // The first constant lands in the last slot. The second is counted in max_rl_memory_d, giving
  // (kMaxMemoryDCDS - 1) + 2, but it is not stored.
  CorrectScodeP->DcDsIndex = kMaxMemoryDCDS - 1;
  dc_memory_in(*CorrectScodeP, 2);
  EXPECT_EQ(CorrectScodeP->max_rl_memory_d, kMaxMemoryDCDS + 1);
  EXPECT_EQ(CorrectScodeP->DcDsMry[kMaxMemoryDCDS - 1], 1);
}

// An instruction line between RET and END makes both passes return 1 and print their messages,
// while ErrorKazu stays 0.
TEST_F(NhDcDs, LineNeitherDcNorDs) {
  L(0).Label(L"MAIN").Op(L"START", 1);
  L(1).Op(L"RET", 1);
  L(2).Op(L"LD", 2);
  L(3).Op(L"END", 0);
  Program(0, 0, 2, 3);
  plat::ConCapture cap;
  EXPECT_EQ(dcdsWordKazu40(*CorrectScodeP, 0), 1);
  EXPECT_EQ(dcds_memory_in(*CorrectScodeP, 0), 1);
  EXPECT_EQ(cap.Text(), "Error : line 3: Either DC or DS shoule have been set between ret_line[1] and end_line[1] "
                        "in dcds_memory_in();. \n"
                        "Error : line 3: Either DC or DS shoule have been set between ret_line[1] and end_line[1] # "
                        "in dcds_memory_in();.\n");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

}  // namespace
