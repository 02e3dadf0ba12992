// The link steps of every line-record engine over small files that went through the
// engine's file-level passes and pipeline: final addresses of forward references, the
// result codes, the size limits and what a failed link leaves.
#include <string>
#include <vector>

#include "MemImageTestKit.h"
#include "image/Link.h"
#include "shell/FilePasses.h"
#include "shell/Game.h"
#include "image/Passes.h"
#include "shell/Pipelines.h"

namespace imgtest {
namespace {

using Lines = std::vector<std::string>;

struct Engine {
  const char* name;
  bool wide;
  int (*pipeline)(TGame&);
  int (*link)(TCommonBase&);
};

const Engine kEngines[] = {
    {"NWW", true, CkEachPrgNW, Link31NWGM}, {"NaW", true, CkEachPrgNW, Link31NWGM},
    {"WP", true, CkEachPrgWP, Link31NWPGM}, {"AP", false, CkEachPrgAP, Link31APGM},
    {"NA", false, CkEachPrgNA, Link31NAGM},
};

// The driver's file-level passes and the pipeline; false when they left errors.
bool Assemble(const Engine& e, TGame& game, const Lines& src) {
  plat::ConCapture quiet;
  enginekit::LoadLines(src, {.wide = e.wide, .narrow = !e.wide, .work = false});
  return e.wide ? WideFilePasses(game, e.pipeline, false) : NarrowFilePasses(game, e.pipeline);
}

class LinkTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    EngineDataP->SetLang(1);
  }
  TGame game;
};

// A CALL to the next program and a JUMP to a label further down: the pipeline's pass
// could not know either address; the link's pass gives both.
const Lines kForward = {"MAIN     START", "         CALL    SUB", "         JUMP    FWD", "         NOP",
                        "FWD      RET",   "         END",         "SUB      START",       "         RET",
                        "         END"};

TEST_F(LinkTest, ForwardReferencesTakeTheirFinalAddresses) {
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    ResetForRequest(kImageReset);
    ASSERT_TRUE(Assemble(e, game, kForward));
    plat::ConCapture cap;
    EXPECT_EQ(e.link(game), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(Cells(0, 10), (std::vector<int>{0, 0x8000, 7, 0x6400, 6, 0, 0x8100, 0, 0x8100, 0}));
    // Lines: 0 START, 1 CALL, 2 JUMP, 3 NOP, 4 RET, 5 END, 6 START, 7 RET, 8 END. Only the
    // wide engines keep a map.
    const std::vector<int> map = e.wide ? std::vector<int>{0, 1, 1, 2, 2, 3, 4, 6, 7, -1}
                                        : std::vector<int>(10, -1);
    for (int a = 0; a < 10; ++a) EXPECT_EQ(Comet2P->AdrLineMap[static_cast<size_t>(a)], map[a]) << a;
    EXPECT_EQ(game.ErrorKazu, 0);
  }
}

TEST_F(LinkTest, AddressPassErrorOfTheThirdProgramReturnsMinusThree) {
  const Lines three = {"ONE      START", "         RET", "         END",  "TWO      START", "         RET",
                       "         END",   "THREE    START", "         LD      GR1,GR2", "         RET",
                       "         END"};
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    ResetForRequest(kImageReset);
    ASSERT_TRUE(Assemble(e, game, three));
    // A word count the address pass does not list (LD with three words) stops program 3.
    if (e.wide) {
      BasicDataP->vecSrcW[7].word_kazu = 3;
    } else {
      BasicDataP->vecSrcA[7].word_kazu = 3;
    }
    plat::ConCapture cap;
    EXPECT_EQ(e.link(game), -3);
    EXPECT_NE(cap.Text().find("line 8"), std::string::npos) << cap.Text();
    EXPECT_EQ(game.ErrorKazu, 1);
    // Nothing reached the memory and the map.
    EXPECT_EQ(Cells(0, 6), std::vector<int>(6, 0));
    EXPECT_EQ(Comet2P->AdrLineMap[0], -1);
  }
}

TEST_F(LinkTest, ErrorsLeftOnTheCountersStopTheFirstProgram) {
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    ResetForRequest(kImageReset);
    ASSERT_TRUE(Assemble(e, game, kForward));
    BasicDataP->ErrorKazu = 1;
    EXPECT_EQ(e.link(game), -1);
    EXPECT_EQ(Comet2P->Mry[1], 0);
  }
}

TEST_F(LinkTest, DebugBuildStopsWhenTheLinkLaysAProgramUnlikeThePipeline) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    ResetForRequest(kImageReset);
    ASSERT_TRUE(Assemble(e, game, kForward));
    // As if the pipeline's pass had counted another size for the first program.
    if (e.wide) {
      BasicDataP->vecPrgW[0].PrgSize += 1;
    } else {
      BasicDataP->vecPrgA[0].PrgSize += 1;
    }
    plat::ConCapture cap;
    EXPECT_DEBUG_DEATH(e.link(game), "unlike the pipeline");
  }
}

// What the address pass leaves on the records: every line's addresses, words and
// notes, its literal records, each program's layout, the counters.
template <class Lines, class Prgs>
std::string PassState(const Lines& lines, const Prgs& prgs) {
  std::string out;
  const auto num = [&](long long v) { out += std::to_string(v) + ' '; };
  for (const auto& l : lines) {
    for (int v : {l.RelAdr, l.AbAdr, l.FirstWord, l.SecondWord, l.word_kazu, l.OprndKazu, int(l.LabelInUse)}) num(v);
    for (const WordRec& w : l.vecWord) {
      for (int v : {w.Word, w.RelAdr, w.AbAdr, w.Line}) num(v);
      out += w.Text.str() + '|';
    }
    for (const auto& t : l.vecLiteral) {
      for (int v : {t.WordKazu, t.Value, t.RelAdr, t.AbAdr}) num(v);
      for (const CharWordItem& c : t.vecCharWord) num(c.AbAdr);
    }
    out += '\n';
  }
  for (const auto& p : prgs) {
    for (int v : {p.PrgSize, p.AbAdrAtStart, p.LiteAbAdr, p.LastAbAdr, int(p.IsCalled)}) num(v);
  }
  const TCorrectScode& cs = *CorrectScodeP;
  for (int v : {cs.ErrorKazu, cs.WarningKazu, cs.NoteKazu, BasicDataP->GetRsvMemKazu()}) num(v);
  return out;
}

// The link's run of the address pass and a whole run of the pipeline's, each from what
// the pipeline left: the console text and the records after every program.
std::string PassRun(const Engine& e, TGame& game, const Lines& src, bool link) {
  EXPECT_TRUE(Assemble(e, game, src));
  using Pass = int (*)(TCorrectScode&, int);
  const int id = e.wide ? (e.pipeline == CkEachPrgWP ? 1 : 0) : (e.pipeline == CkEachPrgAP ? 2 : 3);
  const Pass whole[] = {&AdrCk53NWCS, &AdrCk53NWPCS, &AdrCk53APCS, &AdrCk53NACS};
  const Pass linked[] = {&AdrCk53LinkNWCS, &AdrCk53LinkNWPCS, &AdrCk53LinkAPCS, &AdrCk53LinkNACS};
  const Pass pass = link ? linked[id] : whole[id];
  plat::ConCapture cap;
  std::string state;
  const size_t n = e.wide ? BasicDataP->vecPrgW.size() : BasicDataP->vecPrgA.size();
  for (size_t p = 0; p < n; ++p) {
    state += std::to_string(pass(*CorrectScodeP, static_cast<int>(p))) + '\n';
    state += e.wide ? PassState(BasicDataP->vecSrcW, BasicDataP->vecPrgW)
                    : PassState(BasicDataP->vecSrcA, BasicDataP->vecPrgA);
  }
  return cap.Text() + state;
}

// The link keeps the lines the pipeline laid and checks again only what may say
// something or name a later place: from the same records both runs leave the same, and
// say the same, over every kind of line.
TEST_F(LinkTest, TheLinksPassLeavesAndSaysWhatAWholePassWould) {
  struct File {
    Lines src;
    const char* says;  // a piece of what the pass says, "" for nothing
  };
  const File files[] = {
      {kForward, ""},
      {      {"MAIN     START   GO", "BUF      DS      3", "GO       LD      GR1,BUF", "         LD      GR2,GR1",
       "         ADDA    GR1,=5", "         SUBL    GR1,=#00FF", "         LAD     GR3,='AB'",
       "         LD      GR4,70000", "         LD      GR5,-40000", "         LD      GR6,#FFFF",
       "         JUMP    SUB", "         IN      IBUF,ILEN", "         OUT     IBUF,ILEN", "         RPUSH",
       "         RPOP", "         NOP", "         PUSH    0,GR1", "         POP     GR2", "         CALL    SUB",
       "         DS      0", "IBUF     DS      10", "ILEN     DS      1", "C        DC      3,#0010,'XY',GO,SUB",
       "         RET", "         END", "SUB      START", "         LD      GR1,LAST", "         CALL    MAIN",
       "         RET", "LAST     DC      1", "         END"},
       "outside program"},
      // Operands the checks settle without a word (labels before and after their line,
      // numbers, clean literals) beside some they do not (a note, a character literal,
      // a program's name in LAD), and a label moved by the lines before it.
      {{"MAIN     START", "         LD      GR1,LATE", "EARLY    LAD     GR2,EARLY,GR1", "         ST      GR1,LATE",
        "         LD      GR3,-5", "         ADDA    GR3,=-1", "         AND     GR3,=#0F0F", "         CPA     GR3,=32767",
        "         LD      GR4,65536", "         SUBL    GR4,='AB'", "         LAD     GR5,SUB", "         RPUSH",
        "         LD      GR6,12,GR1", "LATE     DS      2", "         RET", "         END", "SUB      START",
        "         JUMP    BACK", "BACK     LD      GR1,ONE", "         RET", "ONE      DC      1", "         END"},
       "out of range"},
  };
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    for (const File& f : files) {
      ResetForRequest(kImageReset);
      const std::string linked = PassRun(e, game, f.src, true);
      ResetForRequest(kImageReset);
      const std::string whole = PassRun(e, game, f.src, false);
      EXPECT_EQ(linked, whole);
      EXPECT_NE(linked.find(f.says), std::string::npos) << linked;
    }
  }
}

// START, DS n, RET: n + 2 words.
Lines WithDs(int n) {
  return {"MAIN     START", "         DS      " + std::to_string(n), "         RET", "         END"};
}

TEST_F(LinkTest, SizeLimitsOfTheWholeFile) {
  const std::string needs = "Error : : Your program needs ";
  const std::string stack =
      "More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. \n";
  const std::string sixteen = "The comet2 is a 16-bit machine. So it has 65536 words in all. \n";
  const std::string beyond = "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n";
  for (const Engine& e : kEngines) {
    SCOPED_TRACE(e.name);
    {
      // 65035 words fit: the RET is the last word below the stack area.
      ResetForRequest(kImageReset);
      ASSERT_TRUE(Assemble(e, game, WithDs(65033)));
      plat::ConCapture cap;
      EXPECT_EQ(e.link(game), 0);
      EXPECT_EQ(cap.Text(), "");
      EXPECT_EQ(Comet2P->Mry[65034], 0x8100);
      EXPECT_EQ(Comet2P->AdrLineMap[65034], e.wide ? 2 : -1);
    }
    {
      ResetForRequest(kImageReset);
      ASSERT_TRUE(Assemble(e, game, WithDs(65034)));
      plat::ConCapture cap;
      EXPECT_EQ(e.link(game), -2);
      EXPECT_EQ(cap.Text(), needs + "65036 words in memory. \n" + sixteen + stack);
      EXPECT_EQ(game.ErrorKazu, 1);
      EXPECT_EQ(BasicDataP->ErrorKazu, 1);
      EXPECT_EQ(Comet2P->Mry[0x0001], 0);
      EXPECT_EQ(Comet2P->Mry[65035], 0);
      EXPECT_EQ(Comet2P->AdrLineMap[0], -1);
    }
    {
      // Two programs of 40002 and 25536 words: more than 16 bits address.
      ResetForRequest(kImageReset);
      Lines two = WithDs(40000);
      for (const std::string& l : WithDs(25534)) two.push_back(l == "MAIN     START" ? "SUB      START" : l);
      ASSERT_TRUE(Assemble(e, game, two));
      plat::ConCapture cap;
      EXPECT_EQ(e.link(game), -2);
      EXPECT_EQ(cap.Text(), needs + "65538 words in memory. \n" + (e.wide ? "" : sixteen) + beyond);
      EXPECT_EQ(game.ErrorKazu, 1);
    }
  }
}

}  // namespace
}  // namespace imgtest
