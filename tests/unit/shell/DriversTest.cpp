#include <exception>
#include <ios>
#include <new>
#include <regex>
#include <stdexcept>

#include "App.h"
#include "ShellFixture.h"
#include "platform/Files.h"
#include "shell/Drivers.h"

namespace shelltest {
namespace {

const std::string kToolLine = std::string("Built with g++ ") + __VERSION__ + "\n";
const std::string kPlatformWord = sizeof(void*) == 8 ? "x64  " : "Win32  ";

std::string Banner(const std::string& mode) {
  return "\nPlenkor/COMET2  Ver. 4.4.5  " + kPlatformWord + "R_" + mode + "\n\n" +
         "Assembler, Linker, and Simulator\n" + kToolLine + "\n";
}

// The times of a report vary; everything else of its line is fixed.
std::string MaskTimes(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\(-?[0-9.]+, -?[0-9.]+\) msec)"), "(T, T) msec");
}

const std::string kMenuEn = "\n" + kFullMenuEn;

const std::string kSummaryEn = "\n\nThere are 2 errors to be corrected. \n\nCorrect the codes and assemble them again.\n";
const std::string kWideReport = "(T, T) msec =(ReadFile, Assemble)Time QPC  \n";
const std::string kNarrowReport = "(T, T) msec =(ReadFile, Assemble)Time \n";

class DriversTest : public ShellTest {
 protected:
  // Errors left on the checking object when a driver starts, a stored message, a
  // wide line and an NH label row: what each driver reports and clears of them.
  void LeaveStateBehind() {
    ResetForRequest(kShellReset);
    StartSession();
    SetTimeFuncInt(0);
    CorrectScodeP->ErrorKazu = 2;
    TMsgRecW rec;
    rec.Text[0] = L"stored report";
    MsgStoreP->Append(rec);
    BasicDataP->vecSrcW.clear();
    BasicDataP->vecSrcW.emplace_back();
    BasicDataP->vecSrcA.clear();
    BasicDataP->vecSrcA.emplace_back();
    CorrectScodeP->LabelChH[0][0] = 'X';
    CorrectScodeP->LabelChH[0][1] = '\0';
    EngineDataP->SrcFilenameChHN = "left.txt";
  }
  void TearDown() override {
    ResetForRequest({.nhRows = true});
    ShellTest::TearDown();
  }
};

TEST_F(DriversTest, FirstPassReportsTheErrorsLeftAndEachEngineClearsItsOwnStores) {
  struct Case {
    const char* mode;
    int (*driver)(TGame&);
    std::string report;  // what the top of the first pass prints after the banner
    const char* wait;
    size_t storedKept;   // the NWW and NH drivers never empty the message store
    size_t wideKept;     // AP and NA leave the wide line store alone
    bool labelsKept;     // only NH resets the NH label rows on leaving
  };
  const Case cases[] = {
      {"NWW", FightNwW, kWideReport + kSummaryEn, "\n\nPress your Enter key to go next. \n", 1, 0, true},
      {"NaW", FightNaW, kWideReport + kSummaryEn, "\n\nPress your Enter key to go next. \n", 0, 0, true},
      {"WP", FightWP, kWideReport + kSummaryEn, "\n\nPress your Enter key to go next. \n", 0, 0, true},
      {"AP", FightAP, kWideReport + kSummaryEn, "\n\nPress your Enter key to go next. \n", 0, 1, true},
      {"NA", FightNA, kWideReport + kSummaryEn, "\n\nPress your Enter key to go next. \n", 0, 1, true},
      // NH: the summary comes before its narrow report, which names no time function.
      {"NH", FightNH, kSummaryEn + kNarrowReport, "\n\nPress the Enter key to go next. \n", 1, 0, false},
  };
  for (const Case& c : cases) {
    LeaveStateBehind();
    EngineDataP->FightFunc = c.mode;
    TGame game;
    plat::ConCapture cap;
    Type("\n123\n");
    EXPECT_EQ(c.driver(game), 0) << c.mode;
    EXPECT_EQ(MaskTimes(cap.Text()), Banner(c.mode) + c.report + c.wait + kMenuEn) << c.mode;
    EXPECT_EQ(game.ErrorKazu, 0) << c.mode;
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0) << c.mode;
    EXPECT_EQ(MsgStoreP->Records.size(), c.storedKept) << c.mode;
    EXPECT_EQ(BasicDataP->vecSrcW.size(), c.wideKept) << c.mode;
    EXPECT_TRUE(BasicDataP->vecSrcA.empty()) << c.mode;
    EXPECT_EQ(CorrectScodeP->LabelChH[0][0] == 'X', c.labelsKept) << c.mode;
    EXPECT_EQ(EngineDataP->SrcFilenameChHN, "") << c.mode;
  }
}

TEST_F(DriversTest, JapaneseSummaryAndTheOrderOfItsReport) {
  struct Case {
    const char* mode;
    int (*driver)(TGame&);
    bool summaryFirst;
  };
  const Case cases[] = {{"NWW", FightNwW, false}, {"NH", FightNH, true}};
  const std::string summary = U8("\n\n 2 個の エラー があるので修正が必要です。 \n");
  for (const Case& c : cases) {
    LeaveStateBehind();
    SetLangInt(0);
    EngineDataP->FightFunc = c.mode;
    TGame game;
    plat::ConCapture cap;
    Type("\n123\n");
    EXPECT_EQ(c.driver(game), 0);
    const std::string report = c.summaryFirst ? kNarrowReport : kWideReport;
    ExpectInOrder(MaskTimes(cap.Text()),
                  {Banner(c.mode) + (c.summaryFirst ? summary + report : report + summary) +
                   U8("\n\n入力（Enter）キィを押すと次へ進む。\n")});
    EXPECT_EQ(game.Lang, 0);
  }
}

TEST_F(DriversTest, ModeChangeReturnsAndTheNextDriverShowsItsBanner) {
  LeaveStateBehind();
  CorrectScodeP->ErrorKazu = 0;
  EngineDataP->FightFunc = "NWW";
  TGame game;
  plat::ConCapture cap;
  Type("\n7\n3\n");
  EXPECT_EQ(FightNwW(game), 8888);
  EXPECT_EQ(EngineDataP->FightFunc, "AP");
  EXPECT_TRUE(BasicDataP->vecSrcW.empty());
  cap.Reset();
  Type("\n123\n");
  CallFightFunc(game, EngineDataP->FightFunc);
  ExpectInOrder(cap.Text(), {Banner("AP") + "\n\nPress the Enter key to go next. \n"});
  ExpectInOrder(ReadFile("plenkor.ini"), {"FightFunc=AP\n"});
}

// Two programs: a register name as a label in the first, an unknown opcode in the
// second. Every engine reports the label and stops before the second program.
const std::string kTwoPrograms =
    "ONE      START\n"
    "         RET\n"
    "GR1      NOP\n"
    "         END\n"
    "TWO      START\n"
    "         ld      GR1,A\n"
    "         RET\n"
    "         END\n";

size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

struct EngineCase {
  const char* mode;
  int (*driver)(TGame&);
  bool replaysRecords;  // NaW, WP: the stored records are printed again before the time report
  bool summaryFirst;    // NH: the summary comes before its time report
};

const EngineCase kEngines[] = {
    {"NWW", FightNwW, false, false}, {"NaW", FightNaW, true, false}, {"WP", FightWP, true, false},
    {"AP", FightAP, false, false},   {"NA", FightNA, false, false},  {"NH", FightNH, false, true},
};

TEST_F(DriversTest, EachRequestStopsAtTheFirstFaultyProgramAndTheSecondStartsClean) {
  const std::string label = "Error : line 3: GR1 is one of the reserved words(GR0-GR7). ";
  const std::string replayed = "\nGR1 is one of the reserved words(GR0-GR7). \n";
  const std::string report = "msec =(ReadFile, Assemble)Time ";
  const std::string summary = "There is 1 error to be corrected. ";
  for (const EngineCase& c : kEngines) {
    SCOPED_TRACE(c.mode);
    LeaveStateBehind();
    CorrectScodeP->ErrorKazu = 0;
    MsgStoreP->Clear();
    EngineDataP->FightFunc = c.mode;
    WriteFile("two.txt", kTwoPrograms);
    TGame game;
    plat::ConCapture cap;
    // The file by name, then the same file again through item 11.
    Type("\n1\ntwo\n\n11\n\n123\n");
    EXPECT_EQ(c.driver(game), 0);
    const std::string text = cap.Text();
    EXPECT_EQ(Occurrences(text, label), 2u);
    // Each replay shows its own request's record once: the menu emptied the store between.
    EXPECT_EQ(Occurrences(text, replayed), c.replaysRecords ? 2u : 0u);
    EXPECT_EQ(text.find("is not either assembler instruction"), std::string::npos);
    // Counters start from zero in the second request.
    EXPECT_EQ(Occurrences(text, summary), 2u);
    EXPECT_EQ(text.find("errors to be corrected"), std::string::npos);
    const size_t second = text.find(label, text.find(summary));
    ASSERT_NE(second, std::string::npos);
    for (const std::string& request : {text.substr(0, second), text.substr(second)}) {
      if (c.summaryFirst) {
        ExpectInOrder(request, {label, summary, report});
      } else if (c.replaysRecords) {
        ExpectInOrder(request, {label, replayed, report, summary});
      } else {
        ExpectInOrder(request, {label, report, summary});
      }
    }
  }
}

// A fault of the standard library inside a request (the reader stands for any step)
// is one line; the loop shows the menu again and the program goes on to Exit.
TEST_F(DriversTest, LibraryFaultInARequestIsOneLineAndTheMenuComesAgain) {
  WriteFile("sum.txt", "PRG START\n END\n");
  struct Case {
    const char* mode;
    int (*driver)(TGame&);
    int lang;
    std::exception_ptr fault;
    std::string said;
  };
  const std::string enBadAlloc = "\nError : the request could not go on (std::bad_alloc). Back to the menu.\n";
  const Case cases[] = {
      {"NWW", FightNwW, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"NaW", FightNaW, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"WP", FightWP, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"AP", FightAP, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"NA", FightNA, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"NH", FightNH, 1, std::make_exception_ptr(std::bad_alloc()), enBadAlloc},
      {"NWW", FightNwW, 0, std::make_exception_ptr(std::ios_base::failure("read error")),
       U8("\nエラー： 処理を続けられなくなりました（read error: iostream error）。メニューに戻ります。\n")},
  };
  for (const Case& c : cases) {
    ResetForRequest(kShellReset);
    StartSession();
    SetLangInt(c.lang);
    EngineDataP->FightFunc = c.mode;
    TGame game;
    plat::ConCapture cap;
    Type("\n1\nsum\n\n123\n");
    plat::ThrowOnNextReadForTests(c.fault);
    EXPECT_EQ(c.driver(game), 0) << c.mode;
    plat::ThrowOnNextReadForTests(nullptr);
    const std::string wait = c.lang ? "\n\nPress the Enter key to go next. \n" : U8("\n\n入力（Enter）キィを押すと次へ進む。\n");
    ExpectInOrder(cap.Text(), {c.said, wait});
  }
}

TEST(GuardRequest, PassesResultsAndWhatIsNoLibraryFault) {
  plat::ConCapture cap;
  EXPECT_EQ(GuardRequest([] { return 123123; }), 123123);
  EXPECT_EQ(cap.Text(), "");
  // The end of input in tests is no library fault: it passes through.
  EXPECT_THROW(GuardRequest([]() -> int { throw EndOfInputReached{}; }), EndOfInputReached);
  EXPECT_EQ(GuardRequest([]() -> int { throw std::out_of_range("basic_string::substr"); }), kRequestFault);
}

// A fault inside the console's sink never reaches the guard: the stream keeps it as its
// bad bit. Whatever a request leaves failed, the next request prints.
TEST(GuardRequest, TheNextRequestFindsTheStreamsGood) {
  plat::ConCapture cap;
  EXPECT_EQ(GuardRequest([] {
              plat::ConA().setstate(std::ios_base::badbit);  // as the sink's fault leaves it
              plat::ConW().setstate(std::ios_base::badbit);
              plat::ConA() << "lost";
              return 0;
            }),
            0);
  EXPECT_EQ(GuardRequest([] {
              plat::ConA() << "narrow ";
              plat::ConW() << L"wide";
              return 0;
            }),
            0);
  EXPECT_EQ(cap.Text(), "narrow wide");
  // Should the guard fail this, the later tests still print.
  plat::ConA().clear();
  plat::ConW().clear();
}

}  // namespace
}  // namespace shelltest
