/*
 * Checks the message store. Records appended to MsgStoreP are replayed by DspStoredMsg, heads come
 * per kind and column, and small helpers format a place text from a name and a line number.
 */
#include <gtest/gtest.h>

#include "platform/Console.h"
#include "store/MsgStore.h"
#include "StoreTestUtil.h"

using MsgStore = storetest::StoreTest;

TEST_F(MsgStore, ReplayPrintsTextLinesUpToTheFirstEmptyOneAndAnEmptyLine) {
  TMsgRecW a;
  EXPECT_EQ(a.Kind, 0);
  a.Kind = kMsgError;
  a.Head = L"Error: ";
  a.Subject = L" \"X\" ";
  a.Text[0] = L"エラー： 3 行目： ラベル";
  a.Text[1] = L"second";
  // Replay stops at the first empty text line, so Text[3], after an empty Text[2], never shows.
  a.Text[3] = L"never printed";
  TMsgRecW b;
  b.Text[0] = L"only";
  b.TrailerA = "trailer";
  MsgStoreP->Append(a);
  MsgStoreP->Append(b);

  plat::ConCapture cap;
  EXPECT_EQ(DspStoredMsg(), 0);
  // Head and Subject are not replayed; a ends with an empty line, b with its TrailerA.
  EXPECT_EQ(cap.Text(), storetest::U8(L"エラー： 3 行目： ラベル\nsecond\n\nonly\ntrailer\n"));
}

TEST_F(MsgStore, ReplayOfAnEmptyStorePrintsNothing) {
  plat::ConCapture cap;
  EXPECT_EQ(DspStoredMsg(), 0);
  EXPECT_EQ(cap.Text(), "");
}

TEST_F(MsgStore, StoreHeadsDifferFromConsoleHeads) {
  EXPECT_EQ(MsgStoreP->Head(0, 0), L"エラー： ");
  EXPECT_EQ(MsgStoreP->Head(0, 1), L"Error: ");
  EXPECT_EQ(MsgStoreP->Head(4, 0), L"メモ； ");
  EXPECT_EQ(MsgStoreP->Head(4, 2), L"Memo: ");
  EXPECT_EQ(MsgStoreP->Head(6, 1), L"");
}

TEST(MsgText, PlaceTexts) {
  EXPECT_EQ(FileLineMsgStr("A", 12, "B"), "A line=12 B");
  EXPECT_EQ(FileLineStr("X", 371), "X line=371 ");
  EXPECT_EQ(GetEmptyStr("a.cpp", "Fn", "1234ABCD"), "");
}
