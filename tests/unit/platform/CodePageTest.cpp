#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <string>
#include <vector>

#include "platform/CodePage.h"

// Every unit as UTF-16 has it, a pair of surrogates beyond the Basic Multilingual
// Plane, U+FFFD for each byte that does not begin a character.
TEST(CodePage, Utf8DecodesToUnits) {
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

// The conversions are tables of our own; the host's converter is the yardstick they were
// made from. Every character each way, and every kind of broken sequence, must come out
// as the host's converter gives it, substituting as the program always has: U+FFFD for
// each byte that begins no character, '?' for each unit CP932 lacks.
namespace {

class HostConverter {
 public:
  HostConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~HostConverter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  HostConverter(const HostConverter&) = delete;
  HostConverter& operator=(const HostConverter&) = delete;
  bool Open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // How many sequences the last run substituted for.
  size_t Refused() const { return refused_; }

  // The whole input; at a sequence the converter refuses, `skip` bytes are passed over
  // and `subst` is written instead, or what `own` gives for those bytes when it gives
  // anything (a character the code page has where the host's converter has none).
  std::string Run(const std::string& in, size_t skip, const std::string& subst,
                  std::string (*own)(std::string_view) = nullptr) {
    std::string out;
    refused_ = 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buf[256];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        const size_t n = skip < left ? skip : left;
        const std::string mine = own != nullptr ? own(std::string_view(src, n)) : std::string();
        src += n;
        left -= n;
        if (mine.empty()) ++refused_;
        out += mine.empty() ? subst : mine;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
  size_t refused_ = 0;
};

const std::string kFffdLe("\xFD\xFF", 2);

// Code page 932 gives five single bytes a character each that the host's converter
// refuses: byte, then the character.
constexpr unsigned kWindowsOnly[][2] = {{0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};

std::string WindowsOnlyChar(std::string_view bytes) {
  for (const auto& own : kWindowsOnly) {
    if (static_cast<unsigned char>(bytes[0]) == own[0]) return {static_cast<char>(own[1] & 0xFF), static_cast<char>(own[1] >> 8)};
  }
  return {};
}
std::string WindowsOnlyByte(std::string_view unit) {
  const unsigned u = static_cast<unsigned char>(unit[0]) | static_cast<unsigned char>(unit[1]) << 8;
  for (const auto& own : kWindowsOnly) {
    if (u == own[1]) return std::string(1, static_cast<char>(own[0]));
  }
  return {};
}

std::string Le(const std::wstring& w) {
  std::string bytes;
  for (wchar_t c : w) {
    const unsigned u = static_cast<unsigned>(c) & 0xFFFFu;
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

// Short texts drawn from a few bytes of every kind, the same ones on every run.
template <class Text>
std::vector<Text> Mixes(const std::vector<unsigned>& kinds, size_t count) {
  std::vector<Text> out;
  uint64_t seed = 12345;
  for (size_t k = 0; k < count; ++k) {
    Text t;
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const size_t len = 1 + (seed >> 33) % 7;
    for (size_t i = 0; i < len; ++i) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      t += static_cast<typename Text::value_type>(kinds[(seed >> 33) % kinds.size()]);
    }
    out.push_back(t);
  }
  return out;
}

// Every byte alone and cut at the end of a text, every pair, and mixes of `kinds`.
std::vector<std::string> Cp932Texts(const std::vector<unsigned>& kinds) {
  std::vector<std::string> texts;
  for (int a = 0; a < 256; ++a) {
    texts.push_back(Bytes({a}));
    texts.push_back(Bytes({'A', a}));  // a lead byte cut at the end
    for (int b = 0; b < 256; ++b) texts.push_back(Bytes({a, b, 'Z'}));
  }
  for (auto& t : Mixes<std::string>(kinds, 20000)) texts.push_back(t);
  return texts;
}

}  // namespace

TEST(CodePage, Cp932DecodesAsTheHostConverter) {
  HostConverter host("UTF-16LE", "CP932");
  ASSERT_TRUE(host.Open());
  const std::vector<std::string> texts = Cp932Texts({0x41, 0x5C, 0x7E, 0x80, 0x81, 0x82, 0x9F, 0xA0, 0xA6, 0xDF, 0xE0,
                                                     0xEA, 0xED, 0xEF, 0xF0, 0xFA, 0xFC, 0xFD, 0xFF, 0x40, 0x7F, 0xA0, 0x00});
  size_t wrong = 0;
  for (const auto& t : texts) {
    if (Le(plat::Cp932ToWide(t)) != host.Run(t, 1, kFffdLe, WindowsOnlyChar) && ++wrong <= 5) {
      ADD_FAILURE() << "bytes " << ::testing::PrintToString(t);
    }
  }
  EXPECT_EQ(wrong, 0u);
}

TEST(CodePage, Cp932EncodesAsTheHostConverter) {
  HostConverter host("CP932", "UTF-16LE");
  ASSERT_TRUE(host.Open());
  std::vector<std::wstring> texts;
  for (unsigned u = 0; u < 0x10000; ++u) texts.push_back(std::wstring(1, static_cast<wchar_t>(u)) + L"A");
  for (auto& t : Mixes<std::wstring>({0x41, 0xA5, 0x203E, 0x2212, 0x3042, 0x4E9C, 0x7E8A, 0xE000, 0xFF5E,
                                       0xFFE2, 0xD83D, 0xDE00, 0xDBFF, 0xDC00, 0xFFFF, 0x2170, 0x2116},
                                      20000)) {
    texts.push_back(t);
  }
  size_t wrong = 0;
  for (const auto& t : texts) {
    if (plat::WideToCp932(t) != host.Run(Le(t), 2, "?", WindowsOnlyByte) && ++wrong <= 5) {
      ADD_FAILURE() << "units " << ::testing::PrintToString(Le(t));
    }
  }
  EXPECT_EQ(wrong, 0u);
}

// The C runtime's conversion fails where the code page has no character for a sequence:
// the host's converter refuses just those, but for the five bytes only it lacks.
TEST(CodePage, Cp932IsValidWhereTheHostConverterRefusesNothing) {
  HostConverter host("UTF-16LE", "CP932");
  ASSERT_TRUE(host.Open());
  const std::vector<std::string> texts =
      Cp932Texts({0x41, 0x20, 0x80, 0x81, 0x85, 0x9F, 0xA0, 0xB1, 0xE0, 0xEB, 0xEF, 0xF0, 0xFC, 0xFD, 0x40, 0x7F, 0x27});
  size_t wrong = 0;
  for (const auto& t : texts) {
    host.Run(t, 1, kFffdLe, WindowsOnlyChar);
    if (plat::IsValidCp932(t) != (host.Refused() == 0) && ++wrong <= 5) {
      ADD_FAILURE() << "bytes " << ::testing::PrintToString(t);
    }
  }
  EXPECT_EQ(wrong, 0u);
}

TEST(CodePage, Cp932Validity) {
  struct Case {
    const char* what;
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"ASCII", "LD GR1,A", true},
      {"a pair", "\x82\xA0\x88\x9F", true},
      {"half-width katakana", "\xB1\xDF", true},
      {"the five bytes of the code page's own", "\x80\xA0\xFD\xFE\xFF", true},
      {"a user-defined character", "\xF0\x40", true},
      {"a lead byte at the end", "AB\x81", false},
      {"a blank after a lead byte", "\x81 A", false},
      {"an apostrophe after a lead byte", "'A\x81'", false},
      {"a trail byte out of range", "\x81\x7F", false},
      {"a trail byte past the range", "\x81\xFD", false},
      {"an empty row", "\x85\x40", false},
      {"another empty row", "\xEB\x40", false},
      {"a gap in a row", "\x81\xAD", false},
      {"UTF-8", "\xE3\x81\x82", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::IsValidCp932(c.bytes), c.valid) << c.what;
}

// A scan that asks the length of each character moves as the conversion reads: one
// unit per step, U+FFFD exactly where no character begins, and a pair where one unit
// comes of two bytes.
TEST(CodePage, Cp932CharLenMovesAsTheConversionReads) {
  const std::vector<std::string> texts =
      Cp932Texts({0x41, 0x00, 0x20, 0x80, 0x81, 0x85, 0x9F, 0xA0, 0xB1, 0xE0, 0xEB, 0xEF, 0xF0, 0xFC, 0xFD, 0xFF, 0x40,
                  0x7F, 0xAD});
  size_t wrong = 0;
  for (const auto& t : texts) {
    const std::wstring wide = plat::Cp932ToWide(t);
    std::vector<int> lengths;
    for (size_t i = 0; i < t.size(); i += plat::Cp932Step(t, i)) lengths.push_back(plat::Cp932CharLen(t, i));
    bool same = lengths.size() == wide.size();
    for (size_t k = 0; same && k < lengths.size(); ++k) {
      same = (lengths[k] == -1) == (wide[k] == L'\xFFFD') && lengths[k] != 0;
    }
    if (!same && ++wrong <= 5) ADD_FAILURE() << "bytes " << ::testing::PrintToString(t);
  }
  EXPECT_EQ(wrong, 0u);
}

TEST(CodePage, Cp932CharLen) {
  struct Case {
    const char* what;
    std::string bytes;  // the character asked for begins the text
    int length;
  };
  const Case cases[] = {
      {"ASCII", "A", 1},
      {"a NUL", std::string(1, '\0'), 1},
      {"half-width katakana", "\xB1", 1},
      {"0x80", "\x80\x82\xA0", 1},
      {"0xA0", "\xA0\x82\xA0", 1},
      {"0xFD", "\xFD\x82\xA0", 1},
      {"0xFE", "\xFE\x82\xA0", 1},
      {"0xFF", "\xFF\x82\xA0", 1},
      {"a pair", "\x82\xA0", 2},
      {"a full-width blank", "\x81\x40", 2},
      {"a user-defined character", "\xF0\x40", 2},
      {"a lead byte at the end", "\x81", -1},
      {"a blank after a lead byte", "\x81 A", -1},
      {"a trail byte out of range", "\x81\x7F", -1},
      {"an empty row", "\x85\x40", -1},
      {"another empty row", "\xEB\x40", -1},
      {"a gap in a row", "\x81\xAD", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::Cp932CharLen(c.bytes, 0), c.length) << c.what;
    EXPECT_EQ(plat::Cp932Step(c.bytes, 0), c.length == 2 ? 2u : 1u) << c.what;
  }
}

TEST(CodePage, Utf8ConvertsAsTheHostConverter) {
  HostConverter toWide("UTF-16LE", "UTF-8");
  HostConverter toUtf8("UTF-8", "UTF-16LE");
  ASSERT_TRUE(toWide.Open() && toUtf8.Open());
  size_t wrong = 0;
  auto check8 = [&](const std::string& t) {
    if (Le(plat::Utf8ToWide(t)) != toWide.Run(t, 1, kFffdLe) && ++wrong <= 5) {
      ADD_FAILURE() << "UTF-8 " << ::testing::PrintToString(t);
    }
  };
  auto check16 = [&](const std::wstring& t) {
    if (plat::WideToUtf8(t) != toUtf8.Run(Le(t), 2, "\xEF\xBF\xBD") && ++wrong <= 5) {
      ADD_FAILURE() << "units " << ::testing::PrintToString(Le(t));
    }
  };
  // Every lead byte before every second byte, and before a third and fourth of each kind.
  const std::vector<int> kinds = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xF0, 0xF4, 0xFF};
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) check8(Bytes({a, b}));
    for (int b : kinds) {
      for (int c : kinds) {
        check8(Bytes({a, b, c}));
        if (a >= 0xF0) {
          for (int d : kinds) check8(Bytes({a, b, c, d}));
        }
      }
    }
  }
  for (auto& t : Mixes<std::string>({0x41, 0x80, 0xBF, 0xC2, 0xDF, 0xE0, 0xE3, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xA0, 0x9F},
                                     20000)) {
    check8(t);
  }
  for (unsigned u = 0; u < 0x10000; ++u) check16(std::wstring(1, static_cast<wchar_t>(u)) + L"A");
  for (auto& t : Mixes<std::wstring>({0x41, 0x7FF, 0x800, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF}, 20000)) {
    check16(t);
  }
  EXPECT_EQ(wrong, 0u);
}
