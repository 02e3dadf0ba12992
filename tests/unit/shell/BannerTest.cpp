/*
 * Checks the exact console text of the shell's banner and summary printers, capturing it with
 * plat::ConCapture. Before each call, the fixture's shared pointers (EngineDataP, ModeFlagsP,
 * BasicDataP) set the mode, language and title index. Some cases then read those pointers back to
 * see what the printer changed. Whether DspTitle prints a full banner depends on ModeFlagsP, so
 * cases reset it to get a fresh run.
 */
#include "ShellFixture.h"

namespace shelltest {
namespace {

// Pointers of 8 bytes give "x64  ", any other size gives "Win32  "; the trailing spaces belong to
// the expected banner.
const std::string kPlatformWord = sizeof(void*) == 8 ? "x64  " : "Win32  ";
// __VERSION__ is the building compiler's version string, so this expected line follows whatever
// compiler builds the test.
const std::string kToolLine = std::string("Built with g++ ") + __VERSION__ + "\n";

class BannerTest : public ShellTest {};

TEST_F(BannerTest, OnlyTheFirstThreeDriverStartsShowTheBanner) {
  EngineDataP->FightFunc = "NWW";
  const std::string banner = "\nPlenkor/COMET2  Ver. 4.4.5  " + kPlatformWord + "R_NWW\n\n" +
                             "Assembler, Linker, and Simulator\n" + kToolLine + "\n";
  plat::ConCapture cap;
  // Each of the first three calls prints the full banner; the fourth prints only "\n".
  for (int i = 0; i < 3; ++i) DspTitle();
  EXPECT_EQ(cap.Text(), banner + banner + banner);
  cap.Reset();
  DspTitle();
  EXPECT_EQ(cap.Text(), "\n");
}

TEST_F(BannerTest, SimpleTitleIndexChoosesTheFormAndAStrayValueBecomesZero) {
  struct Case {
    int stored;
    const char* title;
    const char* subtitle;
    int after;
  };
  // 5 is neither 0 nor 1, so the printer shows form 0 and stores 0 back.
  const Case cases[] = {
      {0, "Plenkor/COMET2  Ver. 4.4.5  ", "Assembler, Linker, and Simulator", 0},
      {1, "Plenkor  Ver. 4.4.5  ", "Assembler & Simulator", 1},
      {5, "Plenkor/COMET2  Ver. 4.4.5  ", "Assembler, Linker, and Simulator", 0},
  };
  EngineDataP->FightFunc = "AP";
  for (const Case& c : cases) {
    *ModeFlagsP = TModeFlags{};  // a fresh run, whose banner shows
    BasicDataP->SimpleTitleIndex = c.stored;
    plat::ConCapture cap;
    DspTitle();
    EXPECT_EQ(cap.Text(), "\n" + std::string(c.title) + kPlatformWord + "R_AP\n\n" + c.subtitle + "\n" + kToolLine + "\n")
        << c.stored;
    EXPECT_EQ(BasicDataP->SimpleTitleIndex, c.after);
  }
}

TEST_F(BannerTest, ErrorSummaryByLanguageCountAndMode) {
  const std::string jaText = " 個の エラー があるので修正が必要です。 ";
  struct Case {
    int lang;
    int errors;
    int warnings;
    char mode;
    std::string expected;
    int result;
  };
  // Mode 'h' prints the error summary and returns the error count. Mode 'f' prints a singular or
  // plural warning count only when there are no errors, and returns 0.
  const Case cases[] = {
      {1, 1, 0, 'h', "\n\nThere is 1 error to be corrected. \n\nCorrect the codes and assemble them again.\n", 1},
      {1, 3, 0, 'h', "\n\nThere are 3 errors to be corrected. \n\nCorrect the codes and assemble them again.\n", 3},
      {0, 2, 0, 'h', U8("\n\n 2 個の エラー があるので修正が必要です。 \n"), 2},
      {1, 0, 5, 'h', "", 0},
      {1, 0, 1, 'f', "1 warning: \n", 0},
      {1, 0, 4, 'f', "4 warnings: \n", 0},
      {1, 0, 0, 'f', "", 0},
      {1, 2, 3, 'f', "", 0},
  };
  for (const Case& c : cases) {
    TGame g;
    g.SetLang(c.lang);
    g.ErrorKazu = c.errors;
    g.WarningKazu = c.warnings;
    plat::ConCapture cap;
    EXPECT_EQ(DspErrorKazu(g, jaText, c.mode), c.result);
    EXPECT_EQ(cap.Text(), c.expected) << c.errors << c.mode;
  }
}

TEST_F(BannerTest, JapaneseCleanSummaryCountsWarningsAndAddsLinesForNotesAndMemos) {
  struct Case {
    int errors, warnings, notes, memos;
    std::string expected;
  };
  // Any error silences the line; notes or memos alone add only "\n\n".
  const Case cases[] = {
      {0, 2, 1, 0, U8("2 個の 警告 がある。 \n\n")},
      {0, 0, 1, 1, "\n\n"},
      {0, 0, 0, 0, ""},
      {1, 2, 1, 1, ""},
  };
  for (const Case& c : cases) {
    TGame g;
    g.ErrorKazu = c.errors;
    g.WarningKazu = c.warnings;
    g.NoteKazu = c.notes;
    g.MemoKazu = c.memos;
    plat::ConCapture cap;
    EXPECT_EQ(DspWarningKazu(g, ""), 0);
    EXPECT_EQ(cap.Text(), c.expected);
  }
}

TEST_F(BannerTest, AssembledLineFollowsTheSettingsLanguage) {
  struct Case {
    int langInt;
    std::string text;
    int gameLang;
  };
  const Case cases[] = {
      {0, U8("アセンブル成功 "), 0},
      {1, "Successfully Assembled! ", 1},
      // A stray language counts as Japanese for the game, yet the line stays English.
      {5, "Successfully Assembled! ", 0},
  };
  for (const Case& c : cases) {
    ModeFlagsP->LangInt = c.langInt;
    TGame g;
    // 7 is no valid language, so the check proves DspAssembledOK overwrites Lang from LangInt.
    g.Lang = 7;
    plat::ConCapture cap;
    DspAssembledOK(g);
    EXPECT_EQ(cap.Text(), c.text);
    EXPECT_EQ(g.Lang, c.gameLang);
  }
}

}  // namespace
}  // namespace shelltest
