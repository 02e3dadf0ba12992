#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Console.h"
#include "store/TextHelpers.h"
#include "StoreTestUtil.h"

using storetest::U8;

TEST(TextHelpers, PlainTrimsTakeBlanksAndTabsOnly) {
  EXPECT_EQ(TrimA(" \t \t"), "");
  EXPECT_EQ(TrimA("\t A B \t"), "A B");
  EXPECT_EQ(TrimLeftA("  A  "), "A  ");
  EXPECT_EQ(TrimRightW(L"AB \t"), L"AB");
  EXPECT_EQ(TrimW(L"\x3000" L"A "), L"\x3000" L"A");  // a full-width blank is a character here
}

TEST(TextHelpers, TrimZenWKeepsATrailingTab) {
  struct Case {
    std::wstring in, out;
  } cases[] = {
      {L"\t\x3000 A B\t", L"A B\t"},
      {L"A \x3000 ", L"A"},
      {L" \x3000\t", L""},
      {L"\tA", L"A"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimZenW(c.in), c.out) << U8(c.in);
}

TEST(TextHelpers, TrimZenAWorksOnCharactersNotBytes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\x81\x40" " A" "\x81\x40", "A"},        // full-width blanks at both ends
      {"\t A\t", "A\t"},                         // a tab stays at the right
      {"A@", "A@"},                              // 0x40 alone is no half of a blank
      {"A\x81\x81" "@", "A\x81\x81" "@"},        // 81 81 is one character, then '@'
      {"\x83\x40 ", "\x83\x40"},                 // a katakana whose trail byte is 0x40
      {"\x81\x40\x81\x40", ""},
      {"A\x81", "A\x81"},                        // a lone lead byte at the end is kept
  };
  for (const auto& c : cases) EXPECT_EQ(TrimZenA(c.in), c.out) << U8(c.in);
}

TEST(TextHelpers, TrimBlankChHTrimsBlanksButKeepsTabs) {
  char buf[16];
  std::strcpy(buf, "  \tA B\t  ");
  TrimBlankChH(buf, sizeof buf);
  EXPECT_STREQ(buf, "\tA B\t");

  std::strcpy(buf, "   ");
  TrimBlankChH(buf, sizeof buf);
  EXPECT_STREQ(buf, "");

  std::string s = " 12 ";
  TrimBlankChH(s);
  EXPECT_EQ(s, "12");
  s = "   ";
  TrimBlankChH(s);
  EXPECT_EQ(s, "");
}

TEST(TextHelpers, QuotesAndNumbers) {
  EXPECT_EQ(QuoteW(L""), L" \"\" ");
  EXPECT_EQ(QuoteA("AB"), " \"AB\" ");
  EXPECT_EQ(QuoteLocW(L"x"), L" \"x\" ");
  EXPECT_EQ(IntToStrA(-32768), "-32768");
  EXPECT_EQ(IntToWStr(-7), L"-7");
  EXPECT_EQ(IntToStrW(2147483647), L"2147483647");
  EXPECT_EQ(IntToStrA(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntToWStr(0), L"0");
  struct Case {
    int n;
    const char* text;
  } cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"},
               {12, "12th"}, {21, "21th"}, {22, "22th"}, {0, "0th"}, {-1, "-1th"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetOrdinalStrA(c.n), c.text) << c.n;
    EXPECT_EQ(GetOrdinalStrW(c.n), MbStrToWStr(c.text)) << c.n;
  }
}

TEST(TextHelpers, ConversionsUseCp932AndSubstitute) {
  EXPECT_EQ(MbStrToWStr(""), L"");
  EXPECT_EQ(MbStrToWStr("エラー： A"), L"エラー： A");
  EXPECT_EQ(WCsToMbStr(L"行目 1"), "行目 1");
  EXPECT_EQ(WCsToMbStr(L""), "");
  EXPECT_EQ(WCsToMbStr(L"\x00E9"), "?");  // CP932 has no e-acute
  // Text that is not CP932 keeps each byte that begins no character, as U+FFFD, and
  // says nothing: a constant, a literal or a line read narrow loses nothing.
  plat::ConCapture cap;
  EXPECT_EQ(MbStrToWStr("'A\x81'"), L"'A\xFFFD'");
  EXPECT_EQ(MbStrToWStr("AB\x81"), L"AB\xFFFD");
  EXPECT_EQ(cap.Text(), "");
}

TEST(TextHelpers, MbChToNewWCsCountsTheTerminatorAndTruncates) {
  wchar_t dst[8];
  EXPECT_EQ(MbChToNewWCs(8, dst, "エA"), 3u);
  EXPECT_STREQ(dst, L"エA");
  EXPECT_EQ(MbChToNewWCs(3, dst, "ABCD"), 3u);
  EXPECT_STREQ(dst, L"AB");

  plat::ConCapture cap;
  EXPECT_EQ(MbChToNewWCs(0, dst, "A"), 22u);
  EXPECT_EQ(cap.Text(), "ert=22=mbsrtowcs_s() has failed.\nMbChToNewWCs() ");
}

// Text that is not valid CP932 fails whole: the report, an empty destination, 42.
TEST(TextHelpers, MbChToNewWCsFailsOnTextThatIsNotCp932) {
  for (const char* text : {"AB\x81", "\x81 A", "'A\x81'", "\x85\x40", "\xE3\x81\x82"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    wchar_t dst[16] = L"xyz";
    plat::ConCapture cap;
    EXPECT_EQ(MbChToNewWCs(16, dst, text), 42u);
    EXPECT_STREQ(dst, L"");
    EXPECT_EQ(cap.Text(), "ert=42=mbsrtowcs_s() has failed.\nMbChToNewWCs() ");
  }
  wchar_t dst[8];
  plat::ConCapture cap;
  EXPECT_EQ(MbChToNewWCs(8, dst, "\x80\xA0\xFD"), 4u);  // single bytes are characters
  EXPECT_STREQ(dst, L"\x0080\xF8F0\xF8F1");
  EXPECT_EQ(cap.Text(), "");
}

TEST(TextHelpers, CopiesReportOrEmptyWhatDoesNotFit) {
  wchar_t w[4] = L"xyz";
  {
    plat::ConCapture cap;
    EXPECT_EQ(wcsCopyTLStd(w, 4, L"abc"), w);
    EXPECT_STREQ(w, L"abc");
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(wcsCopyTLStd(w, 4, L"abcd"), w);
    EXPECT_STREQ(w, L"");
    EXPECT_EQ(cap.Text(), "Error: wcscpy_s()\n");
  }
  char a[4] = "xyz";
  EXPECT_EQ(StrCpyRet(a, 4, "ab"), a);
  EXPECT_STREQ(a, "ab");
  EXPECT_EQ(StrCpyRet(a, 4, "abcd"), a);
  EXPECT_STREQ(a, "");
  EXPECT_EQ(WCsLen(L"ab\x3000"), 3);
}

TEST(TextHelpers, FindersCountFromOneOrFromZero) {
  EXPECT_TRUE(IsBlankW(L' '));
  EXPECT_TRUE(IsBlankW(L'\t'));
  EXPECT_FALSE(IsBlankW(L'\x3000'));

  EXPECT_EQ(FindNonAlNumCapA("A1B"), 0);
  EXPECT_EQ(FindNonAlNumCapA("AB_C"), 3);
  EXPECT_EQ(FindNonAlNumCapA("a"), 1);
  EXPECT_EQ(CkMoziAlNumCapW(L"AB_C"), 2);
  EXPECT_EQ(CkMoziAlNumCapW(L"_ABC"), 0);
  EXPECT_EQ(CkMoziAlNumCapW(L"ABC"), 0);
  EXPECT_EQ(FindSmallLetterA("ABc"), 3);
  EXPECT_EQ(FindSmallLetterA("AB1"), 0);
  EXPECT_EQ(CkMoziSmallW(L"ABc"), 2);
  EXPECT_EQ(CkMoziSmallW(L"aBC"), 0);
}

TEST(TextHelpers, HexFindersLookBehindTheHash) {
  plat::ConCapture cap;
  EXPECT_EQ(CkMozi10NA("#12G4"), 3);
  EXPECT_EQ(CkMozi10NA("#8A5F"), 0);
  EXPECT_EQ(CkMoziHexW(L"#8a5F"), 2);
  EXPECT_EQ(CkMoziHexW(L"#FFFF"), 0);
  EXPECT_EQ(CkMozi20ACS("#8a5f"), 1);
  EXPECT_EQ(CkMozi20ACS("#8A5F"), 0);
  EXPECT_EQ(CkMozi20WCS(L"#0G"), 1);
  EXPECT_EQ(CkMozi20WCS(L"#0F"), 0);
  EXPECT_EQ(cap.Text(), "");

  // Without a '#' the narrow ones complain and examine the text from its start.
  EXPECT_EQ(CkMozi10NA("12G"), 3);
  EXPECT_EQ(CkMozi20ACS("8A"), 0);
  EXPECT_EQ(CkMoziHexW(L"1X"), 2);
  const std::string line = "Prg. Error: This function should have been called at # in such as #8A5F.\n";
  EXPECT_EQ(cap.Text(), line + line);
}

TEST(TextHelpers, CkMoziSmallIgnoresTrailBytesThatLookLikeLetters) {
  EXPECT_EQ(CkMoziSmall("ABC"), 0);
  EXPECT_EQ(CkMoziSmall("ABc"), 1);
  EXPECT_EQ(CkMoziSmall("ッ"), 0);  // 0x83 0x62: the trail byte is 'b'
  EXPECT_EQ(CkMoziSmall("ッx"), 1);
  EXPECT_EQ(CkMoziSmall(""), 0);
  // A text the conversion refuses is searched byte by byte, after the report.
  plat::ConCapture cap;
  EXPECT_EQ(CkMoziSmall("a\x81"), 1);
  EXPECT_EQ(CkMoziSmall("A\x81"), 0);
  EXPECT_EQ(cap.Text(), "ert=42=mbsrtowcs_s() has failed.\nMbChToNewWCs() ert=42=mbsrtowcs_s() has failed.\nMbChToNewWCs() ");
}

TEST(TextHelpers, PlaceSinksGiveNothing) {
  DiscardSrcPath("Foo.cpp");
  EXPECT_EQ(GetEmptyStrOfPath("Foo.cpp 1234ABCD"), "");
}
