#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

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
    EXPECT_EQ(g.DspLang, c.want) << c.in;
    EXPECT_EQ(g.Lang, c.want) << c.in;
  }
}

TEST(Game, SumErrorKazuAddsTheThreeObjectsAndOverwritesItsOwn) {
  TGame g;
  g.ErrorKazu = 99;
  EngineDataP->ClearCounts();
  CorrectScodeP->ClearCounts();
  BasicDataP->ClearCounts();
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
  EngineDataP->ClearCounts();
  CorrectScodeP->ClearCounts();
  BasicDataP->ClearCounts();
  EXPECT_EQ(g.SumErrorKazu(*CorrectScodeP, *BasicDataP), 0);
}

TEST(Game, CanOpenFileTestsTheNameAsTyped) {
  // Names with a blank or a Japanese character open like any other.
  const std::string names[] = {"can open test.txt", "ソース.txt"};
  for (const auto& cp932 : names) {
    std::string host = plat::Cp932ToUtf8(cp932);
    { std::ofstream(host) << "x"; }
    EXPECT_TRUE(CanOpenFile(cp932)) << host;
    EXPECT_TRUE(CanOpenFile("  " + cp932 + "\x81\x40")) << "trimmed blanks and full-width blank";
    std::remove(host.c_str());
    EXPECT_FALSE(CanOpenFile(cp932)) << host;
  }
  EXPECT_FALSE(CanOpenFile(""));
}
