#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "ShellFixture.h"
#include "platform/CodePage.h"
#include "shell/Game.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"

TEST(Game, SetLangTakesValuesAboveOneAsJapanese) {
  struct Case {
    int in;
    int want;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {7, 0}};
  for (const auto& c : cases) {
    TGame g;
    g.SetLang(c.in);
    EXPECT_EQ(g.Lang, c.want) << c.in;
  }
}

TEST(Game, SumErrorKazuAddsTheThreeObjectsAndOverwritesItsOwn) {
  TGame g;
  g.ErrorKazu = 99;
  ResetForRequest({});
  EngineDataP->ErrorKazu = 1;
  CorrectScodeP->ErrorKazu = 2;
  BasicDataP->ErrorKazu = 4;
  CorrectScodeP->WarningKazu = 3;
  BasicDataP->NoteKazu = 5;
  EngineDataP->MemoKazu = 6;
  EXPECT_EQ(g.SumErrorKazuAll(), 7);
  EXPECT_EQ(g.WarningKazu, 3);
  EXPECT_EQ(g.NoteKazu, 5);
  EXPECT_EQ(g.MemoKazu, 6);
  ResetForRequest({});
  EXPECT_EQ(g.SumErrorKazu(*CorrectScodeP, *BasicDataP), 0);
}

// The files these make lie in a folder of the test's own.
class GameFiles : public shelltest::ShellTest {};

TEST_F(GameFiles, CanOpenFileTestsTheNameAsTyped) {
  // Names are the host's bytes: a blank, a Japanese character, or characters CP932
  // lacks (an accent, an emoji) open like any other.
  const std::string names[] = {"can open test.txt", plat::Cp932ToUtf8("ソース.txt"), "caf\xC3\xA9 \xF0\x9F\x98\x80.txt"};
  const std::string zenBlank = "\xE3\x80\x80";
  for (const auto& host : names) {
    { std::ofstream(host) << "x"; }
    EXPECT_TRUE(CanOpenFile(host)) << host;
    EXPECT_TRUE(CanOpenFile("  " + zenBlank + host + " " + zenBlank)) << "trimmed blanks and full-width blanks";
    std::remove(host.c_str());
    EXPECT_FALSE(CanOpenFile(host)) << host;
  }
  EXPECT_FALSE(CanOpenFile(""));
}

TEST_F(GameFiles, CanOpenFileTakesOnlyRegularFiles) {
  // A folder or a FIFO is never opened as a file: a FIFO would wait for a writer for
  // ever. (Devices take the same road; the readers' tests show it.)
  const std::string fifo = "can-open-fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A link leads to what it names: a link to the FIFO is no file either.
  const std::string link = "can-open-link";
  ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
  for (const std::string& name : {dir_, fifo, link}) {
    EXPECT_FALSE(CanOpenFile(name)) << name;
  }
  std::remove(link.c_str());
  std::remove(fifo.c_str());
}
