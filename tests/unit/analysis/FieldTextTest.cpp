#include "analysis/FieldText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The walk stops at the first character of the set, or at the end; a NUL of the text is
// no stop, and a character past ASCII whose low byte is a stop (a wide character) is none.
TEST(FieldText, FindStopFindsTheFirstStopOrTheEnd) {
  struct Case {
    std::string_view text;
    size_t from;
    size_t at;
  };
  const uint64_t stops = ftext::StopBits(' ', ',', '=');
  const Case kCases[] = {
      {"GR1,GR2", 0, 3},       {"GR1,GR2", 4, 7},   {"GR1,GR2", 3, 3}, {"ABC", 0, 3},
      {"", 0, 0},              {" A", 0, 0},        {"A=5", 0, 1},     {std::string_view("A\0B,", 4), 0, 3},
      {std::string_view("A\0\0", 3), 0, 3}, {"LD\tX", 0, 4}, {"A;B'C", 0, 5},
  };
  for (const Case& c : kCases) {
    const std::string narrow(c.text);
    const std::wstring wide(narrow.begin(), narrow.end());
    EXPECT_EQ(ftext::FindStop(narrow.c_str(), narrow.size(), c.from, stops), c.at) << narrow;
    EXPECT_EQ(ftext::FindStop(wide.c_str(), wide.size(), c.from, stops), c.at) << narrow;
  }
  const std::wstring past{wchar_t(0x12C), wchar_t(0x120), L','};
  EXPECT_EQ(ftext::FindStop(past.c_str(), past.size(), 0, stops), 2u);
}

// Texts that come by turns are each kept once, whichever places they take: the fields
// set to one text share one block.
TEST(FieldText, RecentKeepsTextsThatComeByTurns) {
  const std::string_view kPairs[][2] = {{"ADDA", "ADDL"}, {"SLA", "SLL"}, {"GR1", "GR2"},
                                        {"L0001", "L0002"}, {"CPA", "CPL"}, {"ST", "SRL"}};
  for (const auto& pair : kPairs) {
    const std::wstring x(pair[0].begin(), pair[0].end());
    const std::wstring y(pair[1].begin(), pair[1].end());
    ftext::Recent<wchar_t> recent;
    CompactStr<wchar_t> fields[6];
    for (int i = 0; i < 6; ++i) recent.Set(fields[i], i % 2 == 0 ? std::wstring_view(x) : std::wstring_view(y));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(fields[i].view(), i % 2 == 0 ? x : y) << pair[0];
      EXPECT_TRUE(fields[i].SameAs(fields[i % 2])) << pair[0] << " " << i;
    }
  }
}

}  // namespace
