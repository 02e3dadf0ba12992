/*
 * Tests TCommonBase, which keeps the message language and four message counters and builds the
 * head printed before each message line. Lang 0 gives the Japanese heads and any other value the
 * English ones. ClearCounts and SumCounts touch only the counters.
 */
#include <gtest/gtest.h>

#include "store/CommonBase.h"
#include "StoreTestUtil.h"

TEST(CommonBase, FreshObjectIsJapaneseWithZeroCountersAndItsDumpNames) {
  TCommonBase b;
  EXPECT_EQ(b.Lang, 0);
  EXPECT_EQ(b.ErrorKazu, 0);
  EXPECT_EQ(b.MemoKazu, 0);
  EXPECT_EQ(b.AssembledFilename, "aaAssembledRegMry.txt");
  EXPECT_EQ(b.ResultantFilename, "aaResultantRegMry.txt");
}

TEST(CommonBase, ClearCountsKeepsTheLanguage) {
  TCommonBase b;
  b.Lang = 1;
  b.ErrorKazu = 3;
  b.WarningKazu = 1;
  b.MemoKazu = 2;
  b.ClearCounts();
  EXPECT_EQ(b.ErrorKazu, 0);
  EXPECT_EQ(b.WarningKazu, 0);
  EXPECT_EQ(b.NoteKazu, 0);
  EXPECT_EQ(b.MemoKazu, 0);
  EXPECT_EQ(b.Lang, 1);
}

TEST(CommonBase, CountRaisesOnlyItsOwnCounter) {
  TCommonBase b;
  b.Count(MsgKind::Warning);
  b.Count(MsgKind::Warning);
  b.Count(MsgKind::Memo);
  EXPECT_EQ(b.ErrorKazu, 0);
  EXPECT_EQ(b.WarningKazu, 2);
  EXPECT_EQ(b.NoteKazu, 0);
  EXPECT_EQ(b.MemoKazu, 1);
}

TEST(CommonBase, LineHeadsPerKindAndLanguage) {
  struct Case {
    int lang;
    MsgKind kind;
    const char* narrow;
    const wchar_t* wide;
  } cases[] = {
      {0, MsgKind::Error, "エラー： 12 行目： ", L"エラー： 12 行目： "},
      {0, MsgKind::Warning, "警告： 12 行目： ", L"警告： 12 行目： "},
      {0, MsgKind::Note, "注意： 12 行目： ", L"注意： 12 行目： "},
      {0, MsgKind::Memo, "メモ： 12 行目： ", L"メモ： 12 行目： "},
      {1, MsgKind::Error, "Error : line 12: ", L"Error : line 12: "},
      {1, MsgKind::Warning, "Warning : line 12: ", L"Warning : line 12: "},
      {1, MsgKind::Note, "Note : line 12: ", L"Note : line 12: "},
      {1, MsgKind::Memo, "Note : line 12: ", L"Note : line 12: "},
      {2, MsgKind::Error, "Error : line 12: ", L"Error : line 12: "},  // any value but 0 is English
  };
  // The line passed is 11 and every head shows 12, so the heads print the line one higher than the
  // index given. In English a memo gets the same "Note" head as a note.
  TCommonBase b;
  for (const auto& c : cases) {
    b.Lang = c.lang;
    EXPECT_EQ(b.LineHeadA(c.kind, 11), c.narrow) << c.lang << " " << static_cast<int>(c.kind);
    EXPECT_EQ(b.LineHeadW(c.kind, 11), c.wide) << c.lang << " " << static_cast<int>(c.kind);
  }
  // Read here with Lang left at 2: HeadA[11] is English text and HeadW[5] Japanese in the same
  // object.
  EXPECT_EQ(b.HeadA[11], " Constant Nr=");
  EXPECT_EQ(b.HeadW[5], L" 番目の定数： ");
}

// Each counter of the sum is the sum of that counter over the parts, whatever the sum
// held before; the answer is the error sum.
TEST(CommonBase, SumCountsAddsEachCounterOfThePartsOverWhatTheSumHeld) {
  TCommonBase a, b, c, sum;
  a.ErrorKazu = 1, a.WarningKazu = 2, a.NoteKazu = 0, a.MemoKazu = 7;
  b.ErrorKazu = 0, b.WarningKazu = 5, b.NoteKazu = 3, b.MemoKazu = 0;
  c.ErrorKazu = 4, c.WarningKazu = 0, c.NoteKazu = 1, c.MemoKazu = 2;
  sum.ErrorKazu = 100, sum.WarningKazu = 100, sum.NoteKazu = 100, sum.MemoKazu = 100;
  // The sum's old 100s are dropped. Errors are 1+0+4=5, warnings 2+5+0=7, notes 0+3+1=4 and memos
  // 7+0+2=9, and the call returns the error total 5.
  EXPECT_EQ(SumCounts(sum, a, b, c), 5);
  EXPECT_EQ(sum.ErrorKazu, 5);
  EXPECT_EQ(sum.WarningKazu, 7);
  EXPECT_EQ(sum.NoteKazu, 4);
  EXPECT_EQ(sum.MemoKazu, 9);
}
