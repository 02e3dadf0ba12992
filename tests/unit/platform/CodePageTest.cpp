#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

// UTF-8 of the Basic Multilingual Plane decodes without iconv; everything else is
// iconv's. Both give one result: every unit as UTF-16 has it, U+FFFD for each byte
// that does not decode.
TEST(CodePage, Utf8DecodesTheSameOnEitherRoad) {
  struct Case {
    const char* what;
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"ASCII", "LD GR1", L"LD GR1"},
      {"NUL kept", std::string("A\0B", 3), std::wstring(L"A\0B", 3)},
      {"two bytes", "\xC2\x80\xC3\xA9\xDF\xBF", L"\x0080\x00E9\x07FF"},
      {"three bytes", "\xE0\xA0\x80\xE3\x82\xA8\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD", L"\x0800\x30A8\xD7FF\xE000\xFFFD"},
      {"Japanese among ASCII", "NOP ; \xE3\x82\xB3\xE3\x83\xA1\xE3\x83\xB3\xE3\x83\x88", L"NOP ; コメント"},
      {"outside the plane", "A\xF0\x9F\x98\x80", L"A\xD83D\xDE00"},
      {"a stray byte", "\xE3\x82\xA8\xFF" "B", L"エ\xFFFD" L"B"},
      {"a lone continuation", "\x80" "A", L"\xFFFD" L"A"},
      {"the mark and the noncharacters", "\xEF\xBB\xBF" "A\xEF\xBB\xBF\xEF\xBF\xBE\xEF\xBF\xBF",
       L"\xFEFF" L"A\xFEFF\xFFFE\xFFFF"},
      {"too long a form of two bytes", "\xC0\x80", L"\xFFFD\xFFFD"},
      {"too long a form of three bytes", "\xE0\x80\x80\xE0\x9F\xBF", L"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
      {"a surrogate", "\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
      {"cut at the end", "A\xE3\x82", L"A\xFFFD\xFFFD"},
      {"cut before ASCII", "\xE3\x82" "A", L"\xFFFD\xFFFD" L"A"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::Utf8ToWide(c.utf8), c.wide) << c.what;
}
