// The per-program pipelines over small files: where each engine stops, with which
// result, and that the programs after the first faulty one are not checked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../EngineKit.h"
#include "image/NhLink.h"
#include "image/Passes.h"
#include "machine/Comet2.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "shell/FilePasses.h"
#include "shell/Game.h"
#include "shell/Pipelines.h"
#include "shell/RequestReset.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using Lines = std::vector<std::string>;

// A request on p.txt, in English.
constexpr RequestReset kReset{.lang = 1, .nhRows = true};
void SetUpFile() {
  ResetEngineData(*EngineDataP);
  EngineDataP->SetLang(1);
  SetFilename(*EngineDataP, "p.txt");
}

// The file-level passes that come before the pipeline, as the wide drivers run them.
void LoadWide(const Lines& lines) {
  enginekit::LoadLines(lines, {.narrow = false, .work = false});
  TGame sums;
  ASSERT_TRUE(WideFilePasses(sums, nullptr, false, FilePassesEnd::kLayout));
}

void LoadNarrow(const Lines& lines) {
  enginekit::LoadLines(lines, {.wide = false, .work = false});
  TGame sums;
  ASSERT_TRUE(NarrowFilePasses(sums, nullptr, FilePassesEnd::kLayout));
}

// The NH driver's passes before its pipeline: the rows, the layout and the line lists.
void LoadNH(const Lines& lines) {
  TEngineData& ed = *EngineDataP;
  size_t n = 0;
  for (; n < lines.size(); ++n) {
    std::strncpy(ed.ChHLineRaw[n], lines[n].c_str(), 79);
    ed.ChHLineRaw[n][79] = '\0';
  }
  ed.ChHLineRaw[n][0] = '\0';
  ed.ChHLineRaw[n + 1][0] = static_cast<char>(0xFF);
  TGame sums;
  ASSERT_TRUE(NhFilePasses(sums, FilePassesEnd::kLayout));
}

class PipelinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForRequest(kReset);
    SetUpFile();
  }
  void TearDown() override {
    ResetForRequest(kReset);
    SetUpFile();
  }
  TGame game_;
  plat::ConCapture cap_;
};

// One faulty program between two clean ones, by the step that finds the fault.
struct Case {
  const char* what;
  std::string faultyLine;  // the second line of program 2
  int wpCode;              // CkEachPrgWP's code of the step
  bool nwNegative;         // CkEachPrgNW's result is negative (else 0, errors counted)
  int nhResult;            // CkEachPrgNH's result
  bool nhCounts;           // NH counts an error on the line (its operand check included)
};

const Case kCases[] = {
    {"lone label", "LONE", -1, false, 0, true},
    {"unknown opcode", "         ld      GR1,A", -2, true, 1, true},
    // NH closes the literal up to =+5 before its operand check sees it.
    {"blank after a literal sign", "         LD      GR1,=+ 5", -51, false, 0, false},
    {"blank after a sign", "         LD      GR1,- 1", -6, false, 0, false},
};

Lines ThreePrograms(const std::string& faulty) {
  return {"ONE      START", "         RET", "         END", "TWO      START", faulty, "         RET",
          "A        DC      1", "         END", "THREE    START", "         NOP", "         RET", "         END"};
}

constexpr int kLineOfProgram1 = 1;  // RET of program 1
constexpr int kLineOfProgram3 = 9;  // NOP of program 3

TEST_F(PipelinesTest, EachWideAndNarrowPipelineStopsAtTheFirstFaultyProgram) {
  for (const Case& c : kCases) {
    for (int engine = 0; engine < 4; ++engine) {
      ResetForRequest(kReset);
      SetUpFile();
      const bool wide = engine < 2;
      if (wide) {
        LoadWide(ThreePrograms(c.faultyLine));
      } else {
        LoadNarrow(ThreePrograms(c.faultyLine));
      }
      int r = 0;
      switch (engine) {
        case 0: r = CkEachPrgNW(game_); break;
        case 1: r = CkEachPrgWP(game_); break;
        case 2: r = CkEachPrgNA(game_); break;
        default: r = CkEachPrgAP(game_); break;
      }
      const char* name[] = {"NW", "WP", "NA", "AP"};
      SCOPED_TRACE(std::string(c.what) + " in " + name[engine]);
      if (engine == 1) {
        EXPECT_EQ(r, c.wpCode);
      } else {
        EXPECT_EQ(r < 0, c.nwNegative) << r;
      }
      EXPECT_GT(game_.SumErrorKazuAll(), 0);
      // Program 1 went through the split; program 3 was never reached.
      if (wide) {
        EXPECT_EQ(BasicDataP->vecSrcW[kLineOfProgram1].OpStr, L"RET");
        EXPECT_TRUE(BasicDataP->vecSrcW[kLineOfProgram3].OpStr.empty());
      } else {
        EXPECT_EQ(BasicDataP->vecSrcA[kLineOfProgram1].OpStr, "RET");
        EXPECT_TRUE(BasicDataP->vecSrcA[kLineOfProgram3].OpStr.empty());
      }
    }
  }
}

TEST_F(PipelinesTest, CleanProgramsPassEveryPipelineWithNothingCounted) {
  const Lines clean = ThreePrograms("         LD      GR1,=5");
  for (int engine = 0; engine < 4; ++engine) {
    ResetForRequest(kReset);
    SetUpFile();
    if (engine < 2) {
      LoadWide(clean);
    } else {
      LoadNarrow(clean);
    }
    cap_.Reset();
    int (*pipeline[])(TGame&) = {CkEachPrgNW, CkEachPrgWP, CkEachPrgNA, CkEachPrgAP};
    EXPECT_EQ(pipeline[engine](game_), 0) << engine;
    EXPECT_EQ(game_.SumErrorKazuAll(), 0) << engine;
    EXPECT_EQ(cap_.Text(), "") << engine;
    // Every program was split, the last one included.
    if (engine < 2) {
      EXPECT_EQ(BasicDataP->vecSrcW[kLineOfProgram3].OpStr, L"NOP");
    } else {
      EXPECT_EQ(BasicDataP->vecSrcA[kLineOfProgram3].OpStr, "NOP");
    }
  }
}

TEST_F(PipelinesTest, NhPipelineStopsAtTheOpcodePassAndLeavesLaterProgramsAlone) {
  for (const Case& c : kCases) {
    ResetForRequest(kReset);
    SetUpFile();
    SCOPED_TRACE(c.what);
    LoadNH(ThreePrograms(c.faultyLine));
    EXPECT_EQ(CkEachPrgNH(game_), c.nhResult);
    // The program at work is the last one the pipeline reached.
    EXPECT_EQ(BasicDataP->CurPrgIndex, c.nhCounts ? 1 : 2);
    EXPECT_EQ(CorrectScodeP->CurPrgNr, BasicDataP->CurPrgIndex);
    EXPECT_EQ(game_.SumErrorKazuAll() > 0, c.nhCounts);
  }
}

TEST_F(PipelinesTest, NhPipelineSetsTheBoundsOfEachProgramItReaches) {
  LoadNH(ThreePrograms("         NOP"));
  EXPECT_EQ(CkEachPrgNH(game_), 0);
  const int starts[] = {0, 3, 8};
  const int ends[] = {2, 7, 11};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(BasicDataP->StartLineList[i], starts[i]) << i;
    EXPECT_EQ(BasicDataP->EndLineList[i], ends[i]) << i;
  }
  EXPECT_EQ(CorrectScodeP->CurStartLine, 8);
  EXPECT_EQ(CorrectScodeP->CurEndLine, 11);
}

// The NH link checks every program again before it loads it. Whatever the checks made
// of a line, the link's second look must make the same: refuse what they refused, and
// load the very words they measured for what they passed.
struct RowCase {
  const char* row;
  bool code;     // an instruction line (else a line of the DC/DS part)
  bool refused;  // the checks count an error
};

const RowCase kRowCases[] = {
    // The checks drop a blank before a comma, so " DC ,1" becomes " DC,1": no DC line
    // any more, an error with a label and without, never a constant lost.
    {"         DC      ,1", false, true},
    {"A        DC      ,5", false, true},
    {"         DS      ,2", false, true},
    {"B        DS      ,2", false, true},
    {"         DC      ,", false, true},
    // Nor is a " DS " inside the constant that follows read as the line's opcode.
    {"         DC      ,'X DS 0 '", false, true},
    {"Y        DC      ,'X DS 0 '", false, true},
    {"         DC      1 ,2", false, false},
    {"         DC      1, 2", false, false},
    {"         DC      1,2 ,3", false, false},
    {"C        DC      ,", false, true},
    {"         DS      1 ,", false, true},
    // The literal edits stop at the first DC or DS line; a character constant keeps
    // its blanks after an =.
    {"         DC      'X = Y'", false, false},
    {"         DC      '=# ',1", false, false},
    {"         DC      '=+ 5'", false, false},
    // The comment after a literal goes with the literal check.
    {"         LD      GR2,=5   ;five", true, false},
    {"         LD      GR2 , ='A;B' ; c", true, false},
    {"         LD      GR2,=# 0F", true, true},
};

TEST_F(PipelinesTest, NhLinkJudgesEveryLineAsTheChecksDid) {
  for (const RowCase& c : kRowCases) {
    ResetForRequest(kReset);
    SetUpFile();
    SCOPED_TRACE(c.row);
    Lines lines = {"PRG      START", "         LD      GR1,W", "         RET", "W        DC      7", "         END"};
    lines.insert(lines.begin() + (c.code ? 2 : 4), c.row);
    LoadNH(lines);
    CkEachPrgNH(game_);
    EXPECT_EQ(game_.SumErrorKazuAll() > 0, c.refused);
    const int size = BasicDataP->PrgSizeNH[0];
    const std::vector<int> measured(Comet2P->Mry.begin(), Comet2P->Mry.begin() + size);
    // The link of the same request: only the counters start again.
    ResetForRequest({.wideLines = false, .narrowLines = false, .checkerTables = false, .messages = false});
    SetPrgStartAdrsNH();
    InitComet2(*Comet2P);
    EXPECT_EQ(Link2(game_), 0);
    EXPECT_EQ(game_.SumErrorKazuAll() > 0, c.refused);
    if (c.refused) continue;
    EXPECT_EQ(Comet2P->maxAdr, size);
    EXPECT_EQ(std::vector<int>(Comet2P->Mry.begin(), Comet2P->Mry.begin() + size), measured);
  }
}

// A DC or DS line whose operands begin with a comma is refused with the one message of
// a line of the DC/DS part that is neither, in both languages, whether it has a label
// or not: the checks stop there and nothing is assembled.
TEST_F(PipelinesTest, NhRefusesACommaRightAfterDcOrDsWithOrWithoutALabel) {
  const char* const rows[] = {"         DC      ,1", "A        DC      ,5", "         DS      ,2",
                              "         DC      ,", "         DC      ,'X DC 7 '"};
  const char* const texts[2] = {"エラー： 5 行目： DC 又は DS の記述が必要。\n",
                                "Error : line 5: Either DC or DS instruction is expected. \n"};
  for (int lang = 0; lang < 2; ++lang) {
    for (const char* row : rows) {
      ResetForRequest(kReset);
      SetUpFile();
      CorrectScodeP->SetLang(lang);
      SCOPED_TRACE(row);
      LoadNH({"PRG      START", "         LD      GR1,A", "         RET", "W        DC      7", row, "         END"});
      cap_.Reset();
      CkEachPrgNH(game_);
      EXPECT_EQ(cap_.Text(), plat::Cp932ToUtf8(texts[lang]));
      EXPECT_EQ(game_.SumErrorKazuAll(), 1);
    }
  }
}

TEST_F(PipelinesTest, NoProgramMeansNothingToDo) {
  EXPECT_EQ(CkEachPrgNW(game_), 0);
  EXPECT_EQ(CkEachPrgWP(game_), 0);
  EXPECT_EQ(CkEachPrgNA(game_), 0);
  EXPECT_EQ(CkEachPrgAP(game_), 0);
  EXPECT_EQ(CkEachPrgNH(game_), 0);
  EXPECT_EQ(cap_.Text(), "");
}

}  // namespace
