#include "analysis/MnemonicKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A list with a repeated mnemonic: the first place is the one found.
constexpr std::string_view kList[] = {"LD", "ST", "LAD", "RPUSH", "ST", "START", "IN", "OUT", "JUMP", "A"};
constexpr auto kKeys = KeysOf(kList);

TEST(MnemonicKeys, FindsTheFirstPlaceOfEachMnemonicInBothWidths) {
  struct Case {
    const char* text;
    int at;
  };
  const Case kCases[] = {
      {"LD", 0},    {"ST", 1},    {"LAD", 2},     {"RPUSH", 3},  {"START", 5},  {"IN", 6},     {"OUT", 7},
      {"JUMP", 8},  {"A", 9},     {"", -1},       {"L", -1},     {"LDX", -1},   {"ld", -1},    {"LD ", -1},
      {" LD", -1},  {"STAR", -1}, {"STARTS", -1}, {"JUMPING", -1}, {"RPUSHALL", -1}, {"OU", -1}, {"NOP", -1},
  };
  for (const Case& c : kCases) {
    const std::string narrow(c.text);
    const std::wstring wide(narrow.begin(), narrow.end());
    EXPECT_EQ(kKeys.IndexOf<char>(narrow), c.at) << c.text;
    EXPECT_EQ(kKeys.IndexOf<wchar_t>(wide), c.at) << c.text;
    EXPECT_EQ(kKeys.Has<char>(narrow), c.at >= 0) << c.text;
  }
}

// A wide character whose low byte is an ASCII letter is no letter; nor is a CP932 byte.
TEST(MnemonicKeys, CharactersPastAsciiMatchNothing) {
  const std::wstring wide[] = {std::wstring{wchar_t(0x14C), L'D'}, std::wstring{L'L', wchar_t(0xFF24)},
                               std::wstring{L'S', L'T', wchar_t(0)}};
  for (const std::wstring& w : wide) EXPECT_EQ(kKeys.IndexOf<wchar_t>(w), -1);
  const std::string narrow[] = {std::string("\x82\x6B" "D"), std::string("LD\x81\x40"), std::string("LD\0", 3)};
  for (const std::string& n : narrow) EXPECT_EQ(kKeys.IndexOf<char>(n), -1);
}

}  // namespace
