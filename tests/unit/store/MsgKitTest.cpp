#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "StoreTestUtil.h"

using MsgKit = storetest::StoreTest;

TEST(MsgKitTx, OneLiteralGivesBothWidthsAndTheirLengths) {
  struct Case {
    msg::Tx t;
    const char* narrow;
    const wchar_t* wide;
  };
  const Case cases[] = {
      {TX("Error : "), "Error : ", L"Error : "},
      {TX("エラー： "), "エラー： ", L"エラー： "},
      {TX("two" " pieces"), "two pieces", L"two pieces"},
      {TX(""), "", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narrow);
    EXPECT_STREQ(c.t.Get<char>(), c.narrow);
    EXPECT_STREQ(c.t.Get<wchar_t>(), c.wide);
    EXPECT_EQ(c.t.View<char>(), std::string_view(c.narrow, std::strlen(c.narrow)));
    EXPECT_EQ(c.t.View<wchar_t>(), std::wstring_view(c.wide, std::wcslen(c.wide)));
  }
  // The Japanese head is longer in CP932 bytes than in UTF-16 units.
  EXPECT_GT(TX("エラー： ").View<char>().size(), TX("エラー： ").View<wchar_t>().size());
  // An empty row of a table holds no text at all, which is how a shorter row ends.
  const msg::Tx rows[2] = {TX("one")};
  EXPECT_EQ(rows[1].a(), nullptr);
  EXPECT_EQ(rows[1].w(), nullptr);
  EXPECT_TRUE(rows[1].View<wchar_t>().empty());
  // The same literal named twice is one text in the program.
  EXPECT_EQ(TX("one").a(), rows[0].a());
  EXPECT_EQ(TX("one").w(), rows[0].w());
}

TEST(MsgKitFill, NumberedPlacesTakeTheArgumentsAndNothingElse) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> args;
    const wchar_t* want;
  };
  const Case cases[] = {
      {L"%1 START and %2 END", {L"3", L"2"}, L"3 START and 2 END"},
      {L"%2%1", {L"x", L"y"}, L"yx"},
      {L"<%3>", {L"a"}, L"<>"},            // a place without an argument is left empty
      {L"<%1>", {L"%2"}, L"<%2>"},         // what is filled in is not read again
      {L"100% %0 %a %", {}, L"100% %0 %a %"},  // no digit 1 to 9: the text as it stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::WideToUtf8(c.text));
    std::wstring got;
    switch (c.args.size()) {
      case 0: got = msg::Fill(c.text); break;
      case 1: got = msg::Fill(c.text, {c.args[0]}); break;
      default: got = msg::Fill(c.text, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(got, c.want);
  }
  // The narrow form fills alike, byte for byte.
  EXPECT_EQ(msg::Fill("%1 個のプログラム", {std::string("12")}), std::string("12 個のプログラム"));
}

// The record lines of a filled message: a line end cuts both the printed text and the
// record, the record break only the record, and neither is looked for in an argument.
TEST(MsgKitFill, FilledLinesFollowTheTemplatesBreaksOnly) {
  struct Case {
    const char* text;
    std::string arg;
    std::string printed;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"%1 is used twice.\nRename one.", "AB", "AB is used twice.\nRename one.", {"AB is used twice.", "Rename one."}},
      {"head " MSG_REC_BREAK "%1 tail", "X", "head X tail", {"head ", "X tail"}},
      {"<%1>\n", "a\nb", "<a\nb>\n", {"<a\nb>"}},  // a final line end adds no line
      {"%1", "", "", {""}},                        // an empty argument still makes a line
      {"\n", "", "\n", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const msg::Filled<char> got = msg::FillLines(c.text, {c.arg});
    EXPECT_EQ(got.printed, c.printed);
    EXPECT_EQ(got.lines, c.lines);
  }
}

TEST_F(MsgKit, AReportPrintsItsLineCountsItsKindAndKeepsItsRecord) {
  const MsgKind kinds[] = {MsgKind::Error, MsgKind::Warning, MsgKind::Note, MsgKind::Memo};
  for (MsgKind k : kinds) {
    SCOPED_TRACE(static_cast<int>(k));
    TCommonBase who;
    who.SetLang(1);
    MsgStoreP->Clear();
    plat::ConCapture cap;
    const TMsgRecW rec = msg::Record(who, kMsgWarning, 1, 6, L"\"X\"", {L"first", L"second"});
    msg::ReportAt<EngineNWW>(who, k, 6, std::wstring(L"body"), rec);
    msg::Report(who, k, plat::ConA(), std::string("more"));
    EXPECT_EQ(cap.Text(), plat::WideToUtf8(who.LineHeadW(k, 6)) + "body\nmore\n");
    EXPECT_EQ(who.ErrorKazu, k == MsgKind::Error ? 2 : 0);
    EXPECT_EQ(who.WarningKazu, k == MsgKind::Warning ? 2 : 0);
    EXPECT_EQ(who.NoteKazu, k == MsgKind::Note ? 2 : 0);
    EXPECT_EQ(who.MemoKazu, k == MsgKind::Memo ? 2 : 0);
    ASSERT_FALSE(MsgStoreP->Records.empty());
    const TMsgRecW& kept = MsgStoreP->Records.back();
    EXPECT_EQ(kept.Kind, kMsgWarning);
    EXPECT_EQ(kept.Line, 6);
    EXPECT_EQ(kept.Head, MsgStoreP->Head(1, 1));
    EXPECT_EQ(kept.Subject, L"\"X\"");
    EXPECT_EQ(kept.Text[0], L"first");
    EXPECT_EQ(kept.Text[1], L"second");
    EXPECT_EQ(kept.Text[2], L"");
  }
}

TEST_F(MsgKit, AnOpenReportCountsItsKindAndLeavesTheLineOpen) {
  const MsgKind kinds[] = {MsgKind::Error, MsgKind::Warning};
  for (MsgKind k : kinds) {
    SCOPED_TRACE(static_cast<int>(k));
    TCommonBase who;
    plat::ConCapture cap;
    msg::ReportOpen(who, k, plat::ConW(), std::wstring(L"警告の本文 "));
    plat::ConA() << "next" << std::endl;
    EXPECT_EQ(cap.Text(), plat::WideToUtf8(L"警告の本文 ") + "next\n");
    EXPECT_EQ(who.ErrorKazu, k == MsgKind::Error ? 1 : 0);
    EXPECT_EQ(who.WarningKazu, k == MsgKind::Warning ? 1 : 0);
  }
}

TEST_F(MsgKit, TheColumnAndTheRecordsHeadFollowTheReportersLanguage) {
  // Any language but 0 reads the English column.
  const int langs[][2] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
  for (const auto& c : langs) {
    SCOPED_TRACE(c[0]);
    TCommonBase who;
    who.SetLang(c[0]);
    EXPECT_EQ(msg::Col(who), c[1]);
    // The machine keeps its language as a bare value and reads the same column.
    EXPECT_EQ(msg::Col(c[0]), c[1]);
    EXPECT_EQ(msg::Record(who, kMsgError, 0, 11, L"", {}).Head, MsgStoreP->Head(0, c[1]));
    // A negative store head keeps the record without a head.
    EXPECT_EQ(msg::Record(who, kMsgPrgError, -1, 11, L"", {}).Head, L"");
  }
}

TEST_F(MsgKit, AnOpenReportLeavesItsLineOpenAndCountsAsAnyOther) {
  TCommonBase who;
  MsgStoreP->Clear();
  plat::ConCapture cap;
  msg::ReportOpen(who, MsgKind::Error, plat::ConA(), std::string("one "));
  msg::ReportOpen(who, MsgKind::Note, plat::ConW(), std::wstring(L"two\n"),
                  msg::Record(who, kMsgNote, -1, 3, std::wstring(), {L"two"}));
  msg::ReportOpen(who, MsgKind::Error, plat::ConA(), std::string("three"));
  EXPECT_EQ(cap.Text(), "one two\nthree");
  EXPECT_EQ(who.ErrorKazu, 2);
  EXPECT_EQ(who.NoteKazu, 1);
  ASSERT_FALSE(MsgStoreP->Records.empty());
  EXPECT_EQ(MsgStoreP->Records.back().Line, 3);
  EXPECT_EQ(MsgStoreP->Records.back().Text[0], L"two");
}

TEST_F(MsgKit, AMessageOfManyLinesOrLeftOpenIsCountedOnceAndKeptOnce) {
  // Each way of saying a message: what the console shows, and whether a record is kept.
  enum Way { kLines, kLinesKept, kEndOnNarrow, kEndOnNarrowKept, kOpen };
  struct Case {
    Way way;
    const char* shown;
    bool kept;
  };
  const Case cases[] = {
      {kLines, "one\ntwo\n", false},
      {kLinesKept, "one\ntwo\n", true},
      {kEndOnNarrow, "one two\n", false},
      {kEndOnNarrowKept, "one two\n", true},
      {kOpen, "one two", false},  // the caller's next text goes on the same line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    TCommonBase who;
    MsgStoreP->Clear();
    plat::ConCapture cap;
    const TMsgRecW rec = msg::Record(who, kMsgError, 0, 3, L"", {L"one", L"two"});
    const std::vector<std::wstring> lines{L"one", L"two"};
    switch (c.way) {
      case kLines: msg::ReportLines(who, MsgKind::Warning, plat::ConW(), lines); break;
      case kLinesKept: msg::ReportLines(who, MsgKind::Warning, plat::ConW(), lines, rec); break;
      case kEndOnNarrow:
        msg::ReportEndOn(who, MsgKind::Warning, plat::ConW(), std::wstring_view(L"one two"), plat::ConA());
        break;
      case kEndOnNarrowKept:
        msg::ReportEndOn(who, MsgKind::Warning, plat::ConW(), std::wstring_view(L"one two"), plat::ConA(), rec);
        break;
      case kOpen: msg::ReportOpen(who, MsgKind::Warning, plat::ConA(), std::string_view("one two")); break;
    }
    EXPECT_EQ(cap.Text(), c.shown);
    EXPECT_EQ(who.WarningKazu, 1);
    EXPECT_EQ(who.ErrorKazu, 0);
    EXPECT_EQ(MsgStoreP->Records.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(MsgStoreP->Records.back().Text[1], L"two");
    }
  }
}

TEST_F(MsgKit, ANoteIsShownAndKeptButCountedNowhereAndAHintCanStandForSeveralFaults) {
  // Each way: what the console shows (the caller then prints "|"), the errors counted,
  // and whether a record is kept.
  enum Way { kNote, kNoteKept, kNoteOpen, kKeepOnly, kCountedOnce, kCountedTwiceKept };
  struct Case {
    Way way;
    const wchar_t* shown;  // as the console shows it
    int errors;
    bool kept;
  };
  const Case cases[] = {
      {kNote, L"ノート\n|", 0, false},
      {kNoteKept, L"ノート\n|", 0, true},
      {kNoteOpen, L"ノート|", 0, false},  // the next output goes on on its line
      {kKeepOnly, L"|", 0, true},
      {kCountedOnce, L"one\ntwo\n|", 1, false},
      {kCountedTwiceKept, L"one\ntwo\n|", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    TCommonBase who;
    MsgStoreP->Clear();
    plat::ConCapture cap;
    const TMsgRecW rec = msg::Record(who, kMsgPrgError, -1, 4, L"", {L"ノート"});
    const std::vector<std::string> lines{"one", "two"};
    switch (c.way) {
      case kNote: msg::Note(plat::ConA(), std::string("ノート")); break;
      case kNoteKept: msg::Note(plat::ConW(), std::wstring(L"ノート"), rec); break;
      case kNoteOpen: msg::NoteOpen(plat::ConW(), std::wstring(L"ノート")); break;
      case kKeepOnly: msg::KeepNote(rec); break;
      case kCountedOnce: msg::ReportLinesCounted(who, MsgKind::Error, 1, plat::ConA(), lines); break;
      case kCountedTwiceKept: msg::ReportLinesCounted(who, MsgKind::Error, 2, plat::ConA(), lines, rec); break;
    }
    plat::ConA() << "|" << std::flush;
    EXPECT_EQ(cap.Text(), plat::WideToUtf8(c.shown));
    EXPECT_EQ(who.ErrorKazu, c.errors);
    EXPECT_EQ(who.WarningKazu + who.NoteKazu + who.MemoKazu, 0);
    EXPECT_EQ(MsgStoreP->Records.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(MsgStoreP->Records.back().Line, 4);
      EXPECT_EQ(MsgStoreP->Records.back().Text[0], L"ノート");
    }
  }
}

// A look that must say nothing is silent only while no way of reporting was taken: a
// text printed, a count, a record kept each break it, and none reaches the console.
TEST_F(MsgKit, ASilentLookHoldsWhatIsSaidAndTellsWhetherAnythingWas) {
  enum Way { kNothing, kReport, kNote, kKeepOnly, kCountOnly };
  struct Case {
    Way way;
    bool silent;
  };
  const Case cases[] = {{kNothing, true}, {kReport, false}, {kNote, false}, {kKeepOnly, false}, {kCountOnly, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    TCommonBase who;
    MsgStoreP->Clear();
    plat::ConCapture cap;
    bool silent = false;
    {
      const msg::SilentLook look(who);
      switch (c.way) {
        case kNothing: break;
        case kReport: msg::Report(who, MsgKind::Warning, plat::ConW(), std::wstring(L"警告")); break;
        case kNote: msg::Note(plat::ConA(), std::string("note")); break;
        case kKeepOnly: msg::KeepNote(msg::Record(who, kMsgNote, -1, 4, L"", {L"note"})); break;
        case kCountOnly: who.Count(MsgKind::Memo); break;
      }
      silent = look.Silent();
    }
    EXPECT_EQ(silent, c.silent);
    EXPECT_EQ(cap.Text(), "");
  }
}
