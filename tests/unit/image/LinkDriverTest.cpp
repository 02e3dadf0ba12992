// A clean file in the drivers of NWW, NaW, WP, AP and NA: the summary, the link and
// its time, the assembled line with the dump after assembling, the warnings prompt,
// the run and the dump after the run, then the menu again; and the notes of the dumps
// over a run, in these drivers and NH's.

#include "../shell/ShellFixture.h"
#include "machine/Comet2.h"
#include "shell/Drivers.h"

namespace shelltest {
namespace {

const std::string kCallAndReturn =
    "MAIN     START\n"
    "         CALL    SUB\n"
    "         RET\n"
    "SUB      NOP\n"
    "         RET\n"
    "         END\n";

// SVC in the source draws a warning from the operand checks.
const std::string kWithWarning =
    "MAIN     START\n"
    "         SVC     3\n"
    "         RET\n"
    "         END\n";

const std::string kPromptEn =
    "\n\n\nMenu:\n"
    "1.  Go on this execution. \n"
    "2.  Go back to Main Menu. \n"
    "Input a menu number. \n";

class LinkDriverTest : public DriverTest {
 protected:
  void TearDown() override {
    MsgStoreP->Clear();
    DriverTest::TearDown();
  }
  std::string Session(const EngineDriver& c, const std::string& source, const std::string& typed) {
    EngineDataP->FightFunc = c.mode;
    WriteFile("prog.txt", source);
    TGame game;
    plat::ConCapture cap;
    Type(typed);
    EXPECT_EQ(c.driver(game), 0);
    EXPECT_EQ(game.ErrorKazu, 0);
    return MaskLinkTimes(cap.Text());
  }
};

TEST_F(LinkDriverTest, CleanFileIsLinkedDumpedRunAndDumpedAgain) {
  for (const EngineDriver& c : kLineRecordDrivers) {
    SCOPED_TRACE(c.mode);
    std::remove("aaAssembledRegMry.txt");
    std::remove("aaResultantRegMry.txt");
    const std::string text = Session(c, kCallAndReturn, "\n1\nprog\n\n123\n");
    ExpectInOrder(text, {"There is one program found in it.\n\n",
                         "(T) msec =(ReadFile, Assemble, Link)Time  QPC \n",
                         "Successfully Assembled! ---> aaAssembledRegMry.txt \n",
                         "The comet2 starts running, please wait for a moment ...,\n",
                         "---> aaResultantRegMry.txt \n", "Menu:"});
    EXPECT_EQ(text.find("Go on this execution"), std::string::npos);
    EXPECT_EQ(text.find("to be corrected"), std::string::npos);
    EXPECT_TRUE(FileExists("aaAssembledRegMry.txt"));
    EXPECT_TRUE(FileExists("aaResultantRegMry.txt"));
    // The request's stores are cleared after the link.
    EXPECT_TRUE(BasicDataP->vecSrcA.empty());
    EXPECT_TRUE(BasicDataP->vecSrcW.empty());
  }
}

TEST_F(LinkDriverTest, WarningsPromptRunsOnOneAndGoesBackOnTwo) {
  for (const EngineDriver& c : kLineRecordDrivers) {
    for (const char* answer : {"1", "2"}) {
      SCOPED_TRACE(std::string(c.mode) + " answer " + answer);
      std::remove("aaAssembledRegMry.txt");
      std::remove("aaResultantRegMry.txt");
      const std::string text = Session(c, kWithWarning, std::string("\n1\nprog\n\n") + answer + "\n123\n");
      ExpectInOrder(text, {"1 warning: \n", "(T) msec =(ReadFile, Assemble, Link)Time  QPC \n",
                           "Successfully Assembled! ---> aaAssembledRegMry.txt \n", kPromptEn});
      const bool runs = answer[0] == '1';
      EXPECT_EQ(text.find("The comet2 starts running") != std::string::npos, runs);
      EXPECT_TRUE(FileExists("aaAssembledRegMry.txt"));
      EXPECT_EQ(FileExists("aaResultantRegMry.txt"), runs);
    }
  }
}

TEST_F(LinkDriverTest, JapaneseSummaryCountsTheWarningsBeforeTheLink) {
  for (const EngineDriver& c : kLineRecordDrivers) {
    SCOPED_TRACE(c.mode);
    SetLangInt(0);
    const std::string text = Session(c, kWithWarning, "\n1\nprog\n\n2\n123\n");
    ExpectInOrder(text, {U8("1 個の 警告 がある。 \n"), "(T) msec =(ReadFile, Assemble, Link)Time  QPC \n",
                         U8("アセンブル成功 ---> aaAssembledRegMry.txt "),
                         U8("\n\n\nメニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \n"
                            "メニュウ番号を入力してください。 \n")});
  }
}

// The dump notes count over the whole run: neither the next request's reset nor its
// link's clearing of the machine brings the Japanese sentence back; a fresh session
// does. NH says the notes on a road of its own.
TEST_F(LinkDriverTest, JapaneseDumpNotesSayTheirSentenceOnceInTheRun) {
  const std::string assembled = U8("アセンブル成功 ---> aaAssembledRegMry.txt \n");
  const std::string resultant = U8("実行時間 ---> aaResultantRegMry.txt \n");
  for (const EngineDriver& c : {kEngineDrivers[0], kEngineDrivers[5]}) {
    SCOPED_TRACE(c.mode);
    ResetForRequest(kShellReset);
    StartSession();
    SetTimeFuncInt(0);
    SetLangInt(0);
    const std::string text = Session(c, kCallAndReturn, "\n1\nprog\n\n1\nprog\n\n123\n");
    ExpectInOrder(text, {assembled + U8("アセンブルされたメモリの全容が保存してあります。\n"),
                         resultant + U8("実行後のメモリの全容が保存してあります。\n"),
                         assembled + U8("演算実行"), resultant + U8("\n入力（Enter）キィ")});
  }
}

}  // namespace
}  // namespace shelltest
