#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "store/CompactStr.h"

using W = CompactStr<wchar_t>;

TEST(CompactStr, ReadsLikeAString) {
  W s;
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.c_str()[0], L'\0');
  EXPECT_EQ(s[0], L'\0');
  s = L"LD GR1,A";
  EXPECT_EQ(s.size(), 8u);
  EXPECT_EQ(s, L"LD GR1,A");
  EXPECT_EQ(L"LD GR1,A", s);
  EXPECT_EQ(s, std::wstring(L"LD GR1,A"));
  EXPECT_NE(s, L"LD");
  EXPECT_EQ(s.find(L','), 6u);
  EXPECT_EQ(s.find(L"GR"), 3u);
  EXPECT_EQ(s.find(L'X'), W::npos);
  EXPECT_EQ(s[8], L'\0');
  std::wstring copy = s;
  EXPECT_EQ(copy, L"LD GR1,A");
  EXPECT_EQ(s + L";", L"LD GR1,A;");
  EXPECT_EQ(L">" + s, L">LD GR1,A");
  std::wostringstream os;
  os << s;
  EXPECT_EQ(os.str(), L"LD GR1,A");
}

// No position arithmetic may throw: a cut past the end is the empty text.
TEST(CompactStr, CutsPastTheEndGiveTheEmptyText) {
  W s;
  s = L"ABC";
  struct Case {
    size_t pos, n;
    const wchar_t* want;
  } cases[] = {{0, W::npos, L"ABC"}, {1, 1, L"B"}, {2, 9, L"C"}, {3, 1, L""}, {99, 1, L""}};
  for (const Case& c : cases) EXPECT_EQ(s.substr(c.pos, c.n), c.want) << c.pos;
  s.erase(99);
  EXPECT_EQ(s, L"ABC");
}

TEST(CompactStr, EditsAndCopiesAreIndependent) {
  W a;
  a = L"AB";
  W b = a;
  b += L'C';
  b.insert(0, L"<");
  EXPECT_EQ(a, L"AB");
  EXPECT_EQ(b, L"<ABC");
  b.erase(1, 1);
  EXPECT_EQ(b, L"<BC");
  b.replace(0, 1, L"xy");
  EXPECT_EQ(b, L"xyBC");
  b[0] = L'X';
  EXPECT_EQ(b, L"XyBC");
  b = b;
  EXPECT_EQ(b, L"XyBC");
  W m = std::move(b);
  EXPECT_EQ(m, L"XyBC");
  b = L"";
  EXPECT_TRUE(b.empty());
  m.clear();
  EXPECT_EQ(m.size(), 0u);
}
