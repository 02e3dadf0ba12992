#include "analysis/PrePass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartEndFixture.h"

namespace {

using namespace setest;

class PrePass : public Fixture {};

// ---- tab pass: TabToSpaceW (NaW, NWW, WP) and TabToSpaceA (AP, NA) alike ----

struct TabCase {
  const char* work;
  const char* expected;
};

const TabCase kTabCases[] = {
    {"\tLD\tGR1,A", " LD GR1,A"},
    {"", ""},
    // Inside a constant a tab is the learner's character; between constants a blank;
    // the comment is left as written.
    {"LBL\tDC\t'A\tB'\t,'C'\t;c\td", "LBL DC 'A\tB' ,'C' ;c\td"},
    // Before the first apostrophe every tab goes, even one in the comment.
    {"X\t;\tit's\tok", "X ; it's\tok"},
    {"L DC ''''\t'\t'", "L DC '''' '\t'"},
};

TEST_F(PrePass, TabToSpaceTurnsTabsBeforeTheFirstApostropheIntoBlanks) {
  for (int fam : {kW, kA}) {
    for (const TabCase& c : kTabCases) {
      ResetForRequest(enginekit::InLang(kReset, 1));
      SetUpFile(1);
      Load(fam, kWork, {c.work});
      EXPECT_EQ(fam == kW ? TabToSpaceW() : TabToSpaceA(), 0);
      EXPECT_EQ(Work(fam, 0), c.expected) << FamName(fam) << " " << c.work;
    }
  }
}

// ---- pre-pass: editNWB (NaW, NWW, WP), editNA (AP, NA), editN (NH) ----

struct EditCase {
  const char* raw;
  // line-record engines, after the pre-pass
  const char* keptRaw;
  const char* work;
  const char* workAfterTabs;  // after the second tab pass
  const char* comment;
  // NH line row
  const char* row;
};

const EditCase kEditCases[] = {
    {"   ; note  ", "   ; note  ", "", "", "; note", ""},
    {"   \t", "", "", "", "", " "},
    {"LBL  LD GR1,A   ", "LBL  LD GR1,A   ", "LBL  LD GR1,A", "LBL  LD GR1,A", "", "LBL LD GR1,A   "},
    {"\t\tLD\tGR1,A", "\t\tLD\tGR1,A", " LD\tGR1,A", " LD GR1,A", "", " LD GR1,A"},
    {"\tSTART", "\tSTART", "\tSTART", " START", "", " START"},
    {"LBL\tLD\tGR1,A\t;", "LBL\tLD\tGR1,A\t;", "LBL\tLD\tGR1,A\t;", "LBL LD GR1,A ;", "", "LBL LD GR1,A\t;"},
    {";whole", ";whole", "", "", ";whole", ""},
    {"  ;", "  ;", "", "", ";", ""},
    {"", "", "", "", "", ""},
};

TEST_F(PrePass, EditGivesEveryLineItsWorkingText) {
  for (int fam : {kW, kA, kN}) {
    for (const EditCase& c : kEditCases) {
      ResetForRequest(enginekit::InLang(kReset, 1));
      SetUpFile(1);
      Load(fam, kRaw, {c.raw, " NOP"});
      plat::ConCapture cap;
      if (fam == kW) {
        EXPECT_EQ(editNWB(), 0);
      } else if (fam == kA) {
        EXPECT_EQ(editNA(), 0);
      } else {
        EXPECT_EQ(editN(), 0);
      }
      EXPECT_EQ(cap.Text(), "");
      EXPECT_EQ(EngineDataP->ErrorKazu, 0);
      SCOPED_TRACE(std::string(FamName(fam)) + " [" + c.raw + "]");
      if (fam == kN) {
        EXPECT_STREQ(BasicDataP->ChHLine[0], c.row);
        EXPECT_STREQ(BasicDataP->ChHLine[1], " NOP");
        EXPECT_EQ(static_cast<unsigned char>(BasicDataP->ChHLine[2][0]), 0xFF);
        continue;
      }
      if (fam == kW) {
        const SrcDataW& l = BasicDataP->vecSrcW[0];
        EXPECT_EQ(WCsToMbStr(l.SrcStr), c.keptRaw);
        EXPECT_EQ(WCsToMbStr(l.ComStr), c.comment);
      } else {
        const SrcDataA& l = BasicDataP->vecSrcA[0];
        EXPECT_EQ(l.SrcStr.str(), c.keptRaw);
        EXPECT_EQ(l.ComStr.str(), c.comment);
      }
      EXPECT_EQ(Work(fam, 0), c.work);
      fam == kW ? TabToSpaceW() : TabToSpaceA();
      EXPECT_EQ(Work(fam, 0), c.workAfterTabs);
    }
  }
}

// Leading runs of every length up to well past a machine word of characters, of blanks
// alone or with a tab first, inside or last: a run of two or more before an opcode
// becomes one blank in every family, and a line of the run alone, or of the run and a comment, leaves no
// working text.
TEST_F(PrePass, LeadingRunsOfEveryLengthBecomeOneBlank) {
  for (int fam : {kW, kA, kN}) {
    for (size_t n = 0; n < 20; ++n) {
      for (int tabAt : {-1, 0, static_cast<int>(n / 2), static_cast<int>(n) - 1}) {
        std::string run(n, ' ');
        if (tabAt >= 0 && static_cast<size_t>(tabAt) < n) run[static_cast<size_t>(tabAt)] = '\t';
        SCOPED_TRACE(std::string(FamName(fam)) + " run of " + std::to_string(n) + ", tab at " + std::to_string(tabAt));
        ResetForRequest(enginekit::InLang(kReset, 1));
        SetUpFile(1);
        Load(fam, kRaw, {run + "LD GR1,A", run, run + "; c"});
        plat::ConCapture cap;
        EXPECT_EQ(fam == kW ? editNWB() : fam == kA ? editNA() : editN(), 0);
        if (fam == kN) {
          EXPECT_STREQ(BasicDataP->ChHLine[0], n == 0 ? "LD GR1,A" : " LD GR1,A");
          EXPECT_STREQ(BasicDataP->ChHLine[2], "");
          continue;
        }
        // A run of one is kept as it stands (a tab is left to the tab pass).
        EXPECT_EQ(Work(fam, 0), n < 2 ? run + "LD GR1,A" : " LD GR1,A");
        EXPECT_EQ(Work(fam, 1), "");
        EXPECT_EQ(Work(fam, 2), "");
      }
    }
  }
}

// ---- the empty source ----

struct EmptyCase {
  std::vector<std::string> lines;
  int lang;
  const char* w;
  const char* a;
  const char* nh;
};

const EmptyCase kEmptyCases[] = {
    {{}, 0, "エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n",
     "エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n",
     "アセンブラは準備完了、 ソースコードの記述がない。 \n"},
    {{"  ", "; only a comment", "\t; another  "}, 1, "Error: The source code is empty.  The assembler is ready to go!\n",
     "Error: The source code is empty.\n  The assembler is ready to go! \n",
     "The assembler is ready to go! But the source code is empty. "},
};

TEST_F(PrePass, EmptySourceIsOneErrorOfEngineData) {
  for (const EmptyCase& c : kEmptyCases) {
    for (int fam : {kW, kA, kN}) {
      ResetForRequest(enginekit::InLang(kReset, c.lang));
      SetUpFile(c.lang);
      Load(fam, kRaw, c.lines);
      plat::ConCapture cap;
      int r = fam == kW ? editNWB() : fam == kA ? editNA() : editN();
      SCOPED_TRACE(FamName(fam));
      EXPECT_EQ(r, 1);
      EXPECT_EQ(cap.Text(), U8(fam == kW ? c.w : fam == kA ? c.a : c.nh));
      EXPECT_EQ(EngineDataP->ErrorKazu, 1);
      EXPECT_EQ(BasicDataP->ErrorKazu, 0);
      if (fam != kW) {
        EXPECT_TRUE(MsgStoreP->Records.empty());
        continue;
      }
      ASSERT_EQ(MsgStoreP->Records.size(), 1u);
      const TMsgRecW& rec = MsgStoreP->Records[0];
      EXPECT_EQ(rec.Kind, 100);
      EXPECT_EQ(U8(rec.Head), c.lang == 0 ? U8("エラー： ") : "Error: ");
      EXPECT_EQ(U8(rec.Text[0]) + "\n", U8(c.w));
      EXPECT_TRUE(rec.Text[1].empty());
      EXPECT_TRUE(rec.TrailerA.empty());
    }
  }
}

// Both pre-passes fill the working texts from the raw texts themselves: whatever a
// working text held before (nothing, a stale text, or a tab pass's result) is gone,
// so the file passes need not fill or clean it first.
TEST_F(PrePass, PrePassFillsWorkingTextsFromTheRawText) {
  const char* stale[] = {"stale", "", "\tRET\t;x"};
  for (int fam : {kW, kA}) {
    for (const char* before : stale) {
      ResetForRequest(enginekit::InLang(kReset, 1));
      SetUpFile(1);
      Load(fam, kRaw, {"PRG START", "  RET   ", "  ; note", "\t\tLD\tGR1,A"});
      for (int i = 0; i < 4; ++i) {
        if (fam == kW) {
          BasicDataP->vecSrcW[static_cast<size_t>(i)].WorkStr = MbStrToWStr(before);
        } else {
          BasicDataP->vecSrcA[static_cast<size_t>(i)].WorkStr = before;
        }
      }
      SCOPED_TRACE(std::string(FamName(fam)) + " [" + before + "]");
      EXPECT_EQ(fam == kW ? editNWB() : editNA(), 0);
      EXPECT_EQ(Work(fam, 0), "PRG START");
      EXPECT_EQ(Work(fam, 1), " RET");
      EXPECT_EQ(Work(fam, 2), "");
      EXPECT_EQ(Work(fam, 3), " LD\tGR1,A");
    }
  }
}

// A raw NH row that fills its whole room is copied without running past it.
TEST_F(PrePass, NhRowOfFullLengthStaysInItsRow) {
  std::string longRow(80, 'A');
  Load(kN, kRaw, {longRow});
  std::memset(EngineDataP->ChHLineRaw[0], 'B', 81);  // no NUL in the row at all
  EXPECT_EQ(editN(), 0);
  EXPECT_EQ(std::string(BasicDataP->ChHLine[0]), std::string(80, 'B'));
  EXPECT_EQ(static_cast<unsigned char>(BasicDataP->ChHLine[1][0]), 0xFF);
}

}  // namespace
