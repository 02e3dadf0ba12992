/*
 * Checks the per-program label rules on START and END lines: a START line needs a label and an END
 * line must have none. Each table case loads lines and program bounds, runs one member checker for
 * program k through RunMember, and compares the return value, the console text, ErrorKazu, the
 * PrgIndex written into the line records and the number of stored message records. The other tests
 * follow the wide records of two calls, three programs judged one after another, and indexes that
 * fall outside the loaded programs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WordLineKit.h"
#include "analysis/StartEndPrg.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace wordline;

namespace {

using StartEndPrg = Fixture;

// One table row. k is the program index handed to every member, and lang picks the language (1
// gives the English texts, 0 the Japanese ones). result and text hold one value per member, and an
// empty text means nothing is printed.
struct Case {
  const char* name;
  std::vector<std::wstring> lines;
  std::vector<enginekit::PrgIn> prgs;
  int k;
  int lang;
  int result[kMembers];
  const wchar_t* text[kMembers];
  std::vector<int> prgIndex;  // PrgIndex of every line afterwards (NW and NACS)
};

// The START message reads the same for every member in English. The END strings serve the members
// whose wording agrees, while the first member's END text also quotes the line and splits its
// sentences differently.
#define NO_START_EN L"Error : line 1: A label is expected at the left side of the START assembler instruction. \n"
#define END_A_EN L"Error : line 3: There is a label at the left side of the END assembler instruction. It is of no use. \n"
#define END_A_JA \
  L"エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \nEND アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"

const Case kCases[] = {
    {"second program well formed: its lines but the END get its index",
     {L"A START", L" RET", L" END", L"B START", L" NOP", L" END"}, {{0, 2}, {3, 5}}, 1, 1,
     {0, 0, 0}, {L"", L"", L""}, {0, 0, 0, 1, 1, 0}},
    {"START without label", {L" START", L" RET", L" END"}, {{0, 2}}, 0, 1,
     {1, 1, 1}, {NO_START_EN, NO_START_EN, NO_START_EN}, {0, 0, 0}},
    {"START without label, Japanese", {L"\tSTART", L" RET", L" END"}, {{0, 2}}, 0, 0,
     {1, 1, 1},
     {L"エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n", L"エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n",
      L"エラー： 1 行目： START アセンブラ命令の左にラベルが必要。\n"},
     {0, 0, 0}},
    {"END with label", {L"P START", L" RET", L"X END"}, {{0, 2}}, 0, 1,
     {1, 1, 1},
     {L"Error : line 3:  \"X END\" \nThere is a label at the left side of the END assembler instruction. It is of no use. \n",
      END_A_EN, END_A_EN},
     {0, 0, 0}},
    {"END with label, Japanese", {L"P START", L" RET", L"X END"}, {{0, 2}}, 0, 0,
     {1, 1, 1},
     {L"エラー： 3 行目：  \"X END\" \nEND アセンブラ命令の左にラベルがある。 \nEND アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） \n",
      END_A_JA, END_A_JA},
     {0, 0, 0}},
    {"a full-width blank before the name counts as a label", {L"　P START", L" RET", L" END"}, {{0, 2}}, 0, 1,
     {0, 0, 0}, {L"", L"", L""}, {0, 0, 0}},
    // An empty END line: nothing to judge in the line records; the NH row begins
    // with no blank, so it counts as a label there.
    {"empty END line", {L"P START", L" RET", L""}, {{0, 2}}, 0, 1,
     {1, 1, 1}, {L"", L"", L"Error : line 3: There is a label at the left side of the END assembler instruction. It is of no use. \n"},
     {0, 0, 0}},
};

// Any member other than kNW and kNACS runs StartEndCS, and all three read the same CorrectScodeP
// state.
int RunMember(Member m, int k) {
  switch (m) {
    case kNW: return StartEndNW(*CorrectScodeP, k);
    case kNACS: return StartEndNACS(*CorrectScodeP, k);
    default: return StartEndCS(*CorrectScodeP, k);
  }
}

TEST_F(StartEndPrg, LabelRulesOverEveryMember) {
  for (const Case& c : kCases) {
    for (int m = 0; m < kMembers; ++m) {
      SCOPED_TRACE(std::string(c.name) + " member " + std::to_string(m));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      LoadFile(c.lines, c.prgs);
      plat::ConCapture cap;
      EXPECT_EQ(RunMember(static_cast<Member>(m), c.k), c.result[m]);
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      // A printed message counts as exactly one error and silence as none, even where the result
      // is 1, as with the empty END line.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, *c.text[m] != L'\0' ? 1 : 0);
      // The NH row is left out here, so only NW (wide line records) and NACS (narrow line records)
      // are compared line by line.
      if (m != kNH) {
        for (size_t i = 0; i < c.prgIndex.size(); ++i) {
          int got = m == kNW ? BasicDataP->vecSrcW[i].PrgIndex : BasicDataP->vecSrcA[i].PrgIndex;
          EXPECT_EQ(got, c.prgIndex[i]) << "line " << i;
        }
      }
      bool keepsRecord = m == kNW && *c.text[m] != L'\0';
      EXPECT_EQ(MsgStoreP->Records.size(), keepsRecord ? 1u : 0u);
    }
  }
}

TEST_F(StartEndPrg, WideRecordsKeepTheMessageWithoutItsHead) {
  CorrectScodeP->SetLang(1);
  LoadLines({L" START", L" END", L"P START", L" RET", L"X END"}, kWideOnly);
  SetPrgs({{0, 1}, {2, 4}});
  plat::ConCapture cap;
  StartEndNW(*CorrectScodeP, 0);
  StartEndNW(*CorrectScodeP, 1);
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  const TMsgRecW& start = MsgStoreP->Records[0];
  EXPECT_EQ(start.Kind, 100);
  EXPECT_EQ(start.Line, 0);
  EXPECT_EQ(start.Head, L"Error: ");
  EXPECT_EQ(start.Text[0], L"A label is expected at the left side of the START assembler instruction. ");
  EXPECT_EQ(start.Text[1], L"");
  const TMsgRecW& end = MsgStoreP->Records[1];
  EXPECT_EQ(end.Line, 4);
  EXPECT_EQ(end.Subject, L" \"X END\" ");
  EXPECT_EQ(end.Text[0], L"There is a label at the left side of the END assembler instruction. ");
  EXPECT_EQ(end.Text[1], L"It is of no use. ");
  EXPECT_EQ(end.Text[2], L"");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
}

TEST_F(StartEndPrg, EveryProgramIsJudgedInTurn) {
  // Three programs, the second START without label: the first and third get their
  // index, the second keeps what it had.
  std::vector<std::wstring> lines{L"A START", L" RET", L" END", L" START", L" RET", L" END", L"C START", L" RET", L" END"};
  LoadLines(lines, kWideOnly);
  SetPrgs({{0, 2}, {3, 5}, {6, 8}});
  plat::ConCapture cap;
  // Each call judges only its own program: 0, then 1 for the unlabelled START, then 0 again, so
  // one failure does not stop the next call.
  EXPECT_EQ(StartEndNW(*CorrectScodeP, 0), 0);
  EXPECT_EQ(StartEndNW(*CorrectScodeP, 1), 1);
  EXPECT_EQ(StartEndNW(*CorrectScodeP, 2), 0);
  std::vector<int> got;
  for (const SrcDataW& l : BasicDataP->vecSrcW) got.push_back(l.PrgIndex);
  EXPECT_EQ(got, (std::vector<int>{0, 0, 0, 0, 0, 0, 2, 2, 0}));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
}

// Index 1 with only one program, -1 and 7 all fall outside the records or lists. Each call returns
// 1 without printing and without counting an error.
TEST_F(StartEndPrg, ProgramsBeyondTheRecordsOrListsAreLeftAlone) {
  LoadFile({L"P START", L" END"}, {{0, 1}});
  plat::ConCapture cap;
  EXPECT_EQ(StartEndNW(*CorrectScodeP, 1), 1);
  EXPECT_EQ(StartEndNACS(*CorrectScodeP, -1), 1);
  EXPECT_EQ(StartEndCS(*CorrectScodeP, 1), 1);
  EXPECT_EQ(StartEndCS(*CorrectScodeP, 7), 1);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

}  // namespace
