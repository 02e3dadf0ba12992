#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/Console.h"

using plat::ConA;
using plat::ConW;

TEST(Console, NarrowAndWideKeepTheirOrderAsUtf8) {
  plat::ConCapture cap;
  ConA() << "エラー： ";
  ConW() << L"行目" << 12;
  ConA() << "abc" << std::endl;
  EXPECT_EQ(cap.Text(), plat::Cp932ToUtf8("エラー： ") + "\xE8\xA1\x8C\xE7\x9B\xAE" "12abc\n");
}

TEST(Console, LeadByteSplitAcrossWritesIsCompleted) {
  plat::ConCapture cap;
  std::string zen = "全";  // two CP932 bytes
  ASSERT_EQ(zen.size(), 2u);
  ConA() << zen.substr(0, 1);
  ConA() << zen.substr(1, 1);
  EXPECT_EQ(cap.Text(), "\xE5\x85\xA8");
}

TEST(Console, LoneSurrogateBecomesReplacementAndLaterOutputWorks) {
  plat::ConCapture cap;
  ConW() << static_cast<wchar_t>(0xD800) << L"A";
  ConW() << static_cast<wchar_t>(0xDC00) << L"B";
  EXPECT_EQ(cap.Text(), "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD" "B");
}

TEST(Console, GetLineLeavesTheRestOfALongLineForTheNextRead) {
  plat::ConSetScript("1234567890\nnext\n");
  std::string s;
  ASSERT_TRUE(plat::ConGetLine(s, 5));
  EXPECT_EQ(s, "1234");
  ASSERT_TRUE(plat::ConGetLine(s, 40));
  EXPECT_EQ(s, "567890");
  ASSERT_TRUE(plat::ConGetLine(s, 40));
  EXPECT_EQ(s, "next");
  EXPECT_FALSE(plat::ConGetLine(s, 40));
  plat::ConClearScript();
}

TEST(Console, GetWordSkipsBlankLinesAndTypedTextIsCp932) {
  plat::ConSetScript(plat::Cp932ToUtf8("\n   \n  ファイル  2\r\n"));
  std::string s;
  ASSERT_TRUE(plat::ConGetWord(s, 24));
  EXPECT_EQ(s, "ファイル");
  ASSERT_TRUE(plat::ConGetWord(s, 24));
  EXPECT_EQ(s, "2");
  EXPECT_FALSE(plat::ConGetWord(s, 24));
  plat::ConClearScript();
}

TEST(Console, NameLineComesAsTypedAndCutsNoCharacter) {
  // e-acute and an emoji have no CP932 form; a name keeps them byte for byte.
  const std::string name = "caf\xC3\xA9-\xF0\x9F\x98\x80.txt";
  plat::ConSetScript(name + "\n" + plat::Cp932ToUtf8("ソース") + "\nabc\n");
  std::string s;
  ASSERT_TRUE(plat::ConGetNameLine(s, 80));
  EXPECT_EQ(s, name);
  // Room for three CP932 bytes: the second character (two bytes) would be cut, so it
  // is left whole for the next read.
  ASSERT_TRUE(plat::ConGetNameLine(s, 4));
  EXPECT_EQ(s, plat::Cp932ToUtf8("ソ"));
  ASSERT_TRUE(plat::ConGetNameLine(s, 80));
  EXPECT_EQ(s, plat::Cp932ToUtf8("ース"));
  // The narrow reads of the same input still see CP932.
  ASSERT_TRUE(plat::ConGetLine(s, 80));
  EXPECT_EQ(s, "abc");
  plat::ConSetScript("  caf\xC3\xA9\n");
  ASSERT_TRUE(plat::ConSkipBlankLines());
  ASSERT_TRUE(plat::ConGetNameLine(s, 80));
  EXPECT_EQ(s, "caf\xC3\xA9");
  plat::ConSetScript("caf\xC3\xA9\n");
  ASSERT_TRUE(plat::ConGetLine(s, 80));
  EXPECT_EQ(s, "caf?");
  plat::ConClearScript();
}
