#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// A mark is only ever on the text it was set on: every way of changing the text drops it.
TEST(CompactStr, AnyChangeDropsTheMark) {
  struct Case {
    const char* name;
    void (*change)(W&);
  } cases[] = {
      {"assigned", [](W& s) { s = L"X"; }},
      {"appended", [](W& s) { s += L'C'; }},
      {"erased", [](W& s) { s.erase(0, 1); }},
      {"inserted", [](W& s) { s.insert(0, L"<"); }},
      {"replaced", [](W& s) { s.replace(0, 1, L"y"); }},
      {"resized", [](W& s) { s.resize(1); }},
      {"written through []", [](W& s) { s[0] = L'Z'; }},
  };
  for (const Case& c : cases) {
    W s;
    s = L"AB";
    s.Mark();
    ASSERT_TRUE(s.Marked());
    c.change(s);
    EXPECT_FALSE(s.Marked()) << c.name;
  }
  W a;
  a = L"AB";
  a.Mark();
  // A copy is the same text, mark and all; writing into it leaves the original whole.
  W copy = a;
  EXPECT_TRUE(copy.Marked());
  copy[0] = L'X';
  EXPECT_EQ(copy, L"XB");
  EXPECT_FALSE(copy.Marked());
  EXPECT_EQ(a, L"AB");
  EXPECT_TRUE(a.Marked());
  W moved = std::move(a);
  EXPECT_TRUE(moved.Marked());
  EXPECT_EQ(moved, L"AB");
  W empty;
  empty.Mark();
  EXPECT_FALSE(empty.Marked());
}

// Copies share their text until one of them is written; dropping any of them in any
// order leaves the others whole.
TEST(CompactStr, CopiesShareUntilWritten) {
  W a;
  a = L"LD GR1,A";
  W b = a;
  W c;
  c = b;
  EXPECT_EQ(a.c_str(), b.c_str());
  EXPECT_EQ(b.c_str(), c.c_str());
  b[0] = L'l';
  EXPECT_NE(a.c_str(), b.c_str());
  EXPECT_EQ(a, L"LD GR1,A");
  EXPECT_EQ(b, L"lD GR1,A");
  EXPECT_EQ(c, L"LD GR1,A");
  a.clear();
  EXPECT_EQ(c, L"LD GR1,A");
  c = c;
  EXPECT_EQ(c, L"LD GR1,A");
  c = W(L"X") ;
  EXPECT_EQ(b, L"lD GR1,A");
  std::vector<W> many(100, b);
  for (W& m : many) m = b;
  many.clear();
  EXPECT_EQ(b, L"lD GR1,A");
  // A text assigned from a view into its own shared block.
  W d = b;
  d = d.view().substr(1);
  EXPECT_EQ(d, L"D GR1,A");
  EXPECT_EQ(b, L"lD GR1,A");
}

// A tail reads as the text from its start on, whatever happens later to the text it
// was cut from or to other tails of the same block.
TEST(CompactStr, TailsOutliveAndIgnoreTheirSource) {
  constexpr bool kShared = PLENKOR_TEXT_POOL != 0 && sizeof(void*) == 8;
  struct Case {
    const char* name;
    void (*after)(W& src, W& tail);
    const wchar_t* src;
    const wchar_t* tail;
  } cases[] = {
      {"left alone", [](W&, W&) {}, L"  LD GR1,A", L"GR1,A"},
      {"source dropped", [](W& s, W&) { s.clear(); }, L"", L"GR1,A"},
      {"source reassigned", [](W& s, W&) { s = L"X"; }, L"X", L"GR1,A"},
      {"source written", [](W& s, W&) { s[9] = L'B'; }, L"  LD GR1,B", L"GR1,A"},
      {"tail written", [](W&, W& t) { t[4] = L'Q'; }, L"  LD GR1,A", L"GR1,Q"},
      {"tail appended", [](W&, W& t) { t += L"+"; }, L"  LD GR1,A", L"GR1,A+"},
      {"tail of the tail", [](W&, W& t) { t.SetTail(t, 4); }, L"  LD GR1,A", L"A"},
      {"tail past its end", [](W&, W& t) { t.SetTail(t, 5); }, L"  LD GR1,A", L""},
      {"source takes the tail", [](W& s, W& t) { s = t; }, L"GR1,A", L"GR1,A"},
      {"tail takes the source", [](W& s, W& t) { t = s; }, L"  LD GR1,A", L"  LD GR1,A"},
      {"source becomes its own tail", [](W& s, W&) { s.SetTail(s, 2); }, L"LD GR1,A", L"GR1,A"},
      {"source and tail dropped", [](W& s, W& t) { t.clear(); s.clear(); }, L"", L""},
  };
  for (const Case& c : cases) {
    W src;
    src = L"  LD GR1,A";
    W tail;
    tail.SetTail(src, 5);
    ASSERT_EQ(tail, L"GR1,A") << c.name;
    if (kShared) {
      EXPECT_EQ(tail.c_str(), src.c_str() + 5) << c.name;
    }
    c.after(src, tail);
    EXPECT_EQ(src, c.src) << c.name;
    EXPECT_EQ(tail, c.tail) << c.name;
    EXPECT_EQ(tail.c_str()[tail.size()], L'\0') << c.name;
  }
  // A tail carries its own mark, and a copy of a tail is that tail.
  W src;
  src = L"ABCD";
  W tail;
  tail.SetTail(src, 1);
  tail.Mark();
  EXPECT_TRUE(tail.Marked());
  EXPECT_FALSE(src.Marked());
  EXPECT_EQ(tail, L"BCD");
  W copy = tail;
  EXPECT_EQ(copy, L"BCD");
  copy.SetTail(tail, 0);
  EXPECT_EQ(copy, L"BCD");
  tail[0] = L'b';
  EXPECT_FALSE(tail.Marked());
  EXPECT_EQ(tail, L"bCD");
  EXPECT_EQ(copy, L"BCD");
  EXPECT_EQ(src, L"ABCD");
}

// A part of another text is stored only when it differs from what the text holds; a
// part that runs to the end of its source is the source's tail (the whole of it, the
// source itself, mark and all), any other part a copy of its own.
TEST(CompactStr, PartsAreTailsOrCopiesAndEqualTextsStay) {
  constexpr bool kShared = PLENKOR_TEXT_POOL != 0 && sizeof(void*) == 8;
  enum Held { kOwn, kTail, kSource, kKept };
  struct Case {
    const char* name;
    const wchar_t* before;  // what the text holds first (marked when not empty)
    size_t pos, len;        // the part of L"  LD GR1,A"
    const wchar_t* after;
    Held held;
  } cases[] = {
      {"empty takes a tail", L"", 5, 5, L"GR1,A", kTail},
      {"other text takes a tail", L"NOP", 2, 8, L"LD GR1,A", kTail},
      {"equal text stays", L"GR1,A", 5, 5, L"GR1,A", kKept},
      {"the whole is the source", L"", 0, 10, L"  LD GR1,A", kSource},
      {"a part before the end is a copy", L"X", 2, 2, L"LD", kOwn},
      {"the empty part empties", L"X", 5, 0, L"", kOwn},
      {"the empty text stays empty", L"", 10, 0, L"", kKept},
  };
  for (const Case& c : cases) {
    W src;
    src = L"  LD GR1,A";
    src.Mark();
    W text;
    text = c.before;
    text.Mark();
    const wchar_t* was = text.c_str();
    text.SetPartOf(src, src.view().substr(c.pos, c.len));
    EXPECT_EQ(text, c.after) << c.name;
    EXPECT_EQ(text.c_str()[text.size()], L'\0') << c.name;
    EXPECT_EQ(src, L"  LD GR1,A") << c.name;
    EXPECT_TRUE(src.Marked()) << c.name;
    switch (c.held) {
      case kKept:
        EXPECT_EQ(text.c_str(), was) << c.name;
        EXPECT_EQ(text.Marked(), !text.empty()) << c.name;
        break;
      case kSource:
        EXPECT_TRUE(text.SameAs(src)) << c.name;
        EXPECT_TRUE(text.Marked()) << c.name;
        break;
      case kTail:
        if (kShared) {
          EXPECT_EQ(text.c_str(), src.c_str() + c.pos) << c.name;
        }
        EXPECT_FALSE(text.Marked()) << c.name;
        break;
      case kOwn:
        if (!text.empty()) {
          EXPECT_NE(text.c_str(), src.c_str() + c.pos) << c.name;
        }
        EXPECT_FALSE(text.Marked()) << c.name;
        break;
    }
  }
  // A text may take a part of itself.
  W self;
  self = L"  LD GR1,A";
  self.SetPartOf(self, self.view().substr(2));
  EXPECT_EQ(self, L"LD GR1,A");
  self.SetPartOf(self, self.view().substr(0, 2));
  EXPECT_EQ(self, L"LD");
}
