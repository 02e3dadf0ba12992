#include "shell/IniProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace {

// The profile as lines: the keys before any section, then "[section]" and its keys,
// each "name=value", in the profile's order.
std::vector<std::string> Entries(const IniProfile& p) {
  std::vector<std::string> out;
  for (const IniKey& k : p.loose) out.push_back(k.name.str() + "=" + k.value.str());
  for (const IniSection& s : p.sections) {
    out.push_back("[" + s.name.str() + "]");
    for (const IniKey& k : s.keys) out.push_back(k.name.str() + "=" + k.value.str());
  }
  return out;
}

std::string Utf16Le(const std::string& utf8) {
  std::string b = "\xFF\xFE";
  for (wchar_t c : plat::Utf8ToWide(utf8)) {
    b += static_cast<char>(c & 0xFF);
    b += static_cast<char>((c >> 8) & 0xFF);
  }
  return b;
}

// Files whose keys a line-based text holds only with care. Each reads as the profile
// functions read it; the text written from it says the same, byte for byte as shown,
// and reads back to the same keys in the same form.
TEST(IniProfileTest, AwkwardFilesReadBackTheSameAfterWriting) {
  struct Case {
    const char* what;
    std::string file;
    IniForm form;
    std::vector<std::string> entries;
    std::string written;
  };
  const std::string e9 = "\xC3\xA9";
  const Case cases[] = {
      {"a key outside every section named from FF FE: written after a line end, not read as UTF-16",
       "\n\xFF\xFEkey=1\n[Mode]\nFightFunc=AP\n", IniForm::Plain,
       {"\xFF\xFEkey=1", "[Mode]", "FightFunc=AP"}, "\n\xFF\xFEkey=1\n[Mode]\nFightFunc=AP\n"},
      {"named from FE FF, after a remark", "; remark\r\n\xFE\xFFkey=2\r\nother=3\r\n", IniForm::Plain,
       {"\xFE\xFFkey=2", "other=3"}, "\n\xFE\xFFkey=2\nother=3\n"},
      {"named from EF BB BF: the bytes stay in the name", "\n\xEF\xBB\xBFkey=3\n[S]\n", IniForm::Plain,
       {"\xEF\xBB\xBFkey=3", "[S]"}, "\n\xEF\xBB\xBFkey=3\n[S]\n"},
      {"a mark-like name after a plain first key: no line end needed", "a=1\n\xFF\xFE" "b=2\n", IniForm::Plain,
       {"a=1", "\xFF\xFE" "b=2"}, "a=1\n\xFF\xFE" "b=2\n"},
      {"after a UTF-8 mark, a name that begins with another", "\xEF\xBB\xBF\xEF\xBB\xBFkey=4\n", IniForm::Utf8Mark,
       {"\xEF\xBB\xBFkey=4"}, "\xEF\xBB\xBF\xEF\xBB\xBFkey=4\n"},
      {"UTF-16 with a U+FEFF-named key and a value ending in CR", Utf16Le("\xEF\xBB\xBFkey=5\n[S]\nk=" + e9 + "\r\r\n"),
       IniForm::Utf16Le, {"\xEF\xBB\xBFkey=5", "[S]", "k=" + e9 + "\r"},
       Utf16Le("\xEF\xBB\xBFkey=5\n[S]\nk=" + e9 + "\r\r\n")},
      {"values ending in CR: the line ends in CR LF", "[S]\nk1=v\r\r\nk2 = v\r  \r\nk3=\r\r\nk4=a\rb\r\nk5=\rc\n",
       IniForm::Plain, {"[S]", "k1=v\r", "k2=v\r", "k3=\r", "k4=a\rb", "k5=\rc"},
       "[S]\nk1=v\r\r\nk2=v\r\r\nk3=\r\r\nk4=a\rb\nk5=\rc\n"},
      {"names and headers with CR", "[T\r\r\nx\r=1\n", IniForm::Plain, {"[T\r]", "x\r=1"}, "[T\r]\nx\r=1\n"},
      {"repeated keys and sections: the first wins", "k=1\nK=2\n[S]\nx=1\n[s]\nx=2\ny=3\n[S]\nX=4\n", IniForm::Plain,
       {"k=1", "[S]", "x=1"}, "k=1\n[S]\nx=1\n"},
      {"keys with no section, lines that are no key, headers without ']'",
       "  a = 1 \n;b=2\nnot a key\n=3\n[Open\nk=v=w\n[ Spaced ]tail\nk=\n[]\nz=0\n", IniForm::Plain,
       {"a=1", "[Open]", "k=v=w", "[Spaced]", "k=", "[]", "z=0"}, "a=1\n[Open]\nk=v=w\n[Spaced]\nk=\n[]\nz=0\n"},
  };
  for (const Case& c : cases) {
    const IniProfile read = ParseIniProfile(c.file);
    EXPECT_EQ(read.form, c.form) << c.what;
    EXPECT_EQ(Entries(read), c.entries) << c.what;
    const std::string written = RenderIniProfile(read);
    EXPECT_EQ(written, c.written) << c.what;
    const IniProfile again = ParseIniProfile(written);
    EXPECT_EQ(again.form, c.form) << c.what;
    EXPECT_EQ(Entries(again), c.entries) << c.what;
    EXPECT_EQ(RenderIniProfile(again), written) << c.what;
  }
}

// A value set with a line break in it: no line holds it whole, and what would follow
// the LF must not become a key or section of its own.
TEST(IniProfileTest, ValueWithLineBreakIsWrittenUpToIt) {
  struct Case {
    std::string value;
    std::string line;
    std::string readBack;
  };
  const Case cases[] = {
      {"first\n[Mode]\nFightFunc=NH", "k=first\n", "first"},
      {"a\r\nb=c", "k=a\r\r\n", "a\r"},
      {"\nrest", "k=\n", ""},
      {"v\r", "k=v\r\r\n", "v\r"},
  };
  for (const Case& c : cases) {
    IniProfile p;
    p.Set("S", "k", c.value);
    const std::string written = RenderIniProfile(p);
    EXPECT_EQ(written, "[S]\n" + c.line) << c.value;
    const IniProfile again = ParseIniProfile(written);
    EXPECT_EQ(Entries(again), (std::vector<std::string>{"[S]", "k=" + c.readBack})) << c.value;
  }
}

// Enough names to grow the index many times: each is found in any case of its ASCII
// letters, the first of a name keeps its place and value, and the order is kept.
TEST(IniProfileTest, ManyNamesAreFoundInAnyCaseAndKeepTheirOrder) {
  IniProfile p;
  constexpr int kNames = 3000;
  for (int i = 0; i < kNames; ++i) {
    p.Set("Big", "Key" + std::to_string(i), "v" + std::to_string(i));
    p.Set("Part" + std::to_string(i), "only", std::to_string(i));
  }
  for (int i = 0; i < kNames; ++i) {
    p.Set("BIG", "KEY" + std::to_string(i), "v" + std::to_string(i) + "'");
    p.AddSection("pART" + std::to_string(i));
  }
  ASSERT_EQ(p.sections.size(), static_cast<size_t>(kNames + 1));
  const IniSection* big = p.FindSection("big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->name, std::string_view("Big"));
  int i = 0;
  for (const IniKey& k : big->keys) {
    EXPECT_EQ(k.name, std::string_view("Key" + std::to_string(i)));
    EXPECT_EQ(k.value, std::string_view("v" + std::to_string(i) + "'"));
    ++i;
  }
  EXPECT_EQ(i, kNames);
  for (int j = 0; j < kNames; j += 7) {
    EXPECT_EQ(p.Find("bIg", "kEy" + std::to_string(j)), "v" + std::to_string(j) + "'");
    EXPECT_EQ(p.Find("PART" + std::to_string(j), "ONLY"), std::to_string(j));
    EXPECT_EQ(p.sections.begin()[j + 1].name, std::string_view("Part" + std::to_string(j)));
  }
  EXPECT_EQ(p.Find("Big", "Key" + std::to_string(kNames)), std::nullopt);
  EXPECT_EQ(p.Find("Part", "only"), std::nullopt);
  EXPECT_EQ(p.Find("Big", "Key1 "), std::nullopt);
}

}  // namespace
