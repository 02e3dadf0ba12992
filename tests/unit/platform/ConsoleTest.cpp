#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/CodePage.h"
#include "platform/Console.h"

using plat::ConA;
using plat::ConW;

namespace {

// While it lives, the process's standard input reads from `fd` (a file or a
// terminal) instead of whatever the test runner was given.
class StdinFrom {
 public:
  explicit StdinFrom(int fd) : saved_(dup(0)) {
    dup2(fd, 0);
    std::clearerr(stdin);
    plat::ConClearScript();
  }
  ~StdinFrom() {
    dup2(saved_, 0);
    close(saved_);
    std::clearerr(stdin);
    plat::ConClearScript();
  }
  StdinFrom(const StdinFrom&) = delete;
  StdinFrom& operator=(const StdinFrom&) = delete;

 private:
  int saved_;
};

}  // namespace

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

// However narrow text is cut into writes, the console shows what the conversion makes
// of it whole, bytes that begin no character included.
TEST(Console, NarrowTextCutIntoWritesShowsAsConvertedWhole) {
  const std::string texts[] = {
      "\x82\xA0\x81\x40Z",      // two pairs
      "\x85\x81\x40Z",          // a lead byte of an empty row, then a full-width blank
      "\x81\xAD\x82\xA0Z",      // a pair the code page lacks, then a pair
      "A\x81 B\x81",            // lead bytes before a blank and at the end, finished later
      "\x80\xA0\xFD\x82\xA0Z",  // the code page's own single bytes
  };
  for (const std::string& t : texts) {
    const std::string whole = plat::Cp932ToUtf8(t + "Z");
    for (size_t cut = 0; cut <= t.size(); ++cut) {
      SCOPED_TRACE(::testing::PrintToString(t) + " cut at " + std::to_string(cut));
      plat::ConCapture cap;
      ConA() << t.substr(0, cut);
      ConA() << t.substr(cut);
      ConA() << "Z";
      EXPECT_EQ(cap.Text(), whole);
    }
    plat::ConCapture cap;
    for (char c : t + "Z") ConA() << c;
    EXPECT_EQ(cap.Text(), whole) << "byte by byte: " << ::testing::PrintToString(t);
  }
}

TEST(Console, LoneSurrogateBecomesReplacementAndLaterOutputWorks) {
  plat::ConCapture cap;
  ConW() << static_cast<wchar_t>(0xD800) << L"A";
  ConW() << static_cast<wchar_t>(0xDC00) << L"B";
  EXPECT_EQ(cap.Text(), "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD" "B");
}

// A held look prints nothing: what it prints, narrow or wide, it holds as UTF-8, and
// the console goes on around it in order. An inner hold takes its own text.
TEST(Console, AHeldLookPrintsNothingAndHoldsWhatItWouldHavePrinted) {
  plat::ConCapture cap;
  ConA() << "before\n";
  {
    const plat::ConHold outer;
    ConA() << "エラー" << std::endl;
    {
      const plat::ConHold inner;
      ConW() << L"行目" << 12;
      EXPECT_EQ(inner.Text(), "\xE8\xA1\x8C\xE7\x9B\xAE" "12");
    }
    ConA() << "x";
    ConA().flush();
    EXPECT_EQ(outer.Text(), plat::Cp932ToUtf8("エラー") + "\nx");
    EXPECT_EQ(cap.Text(), "before\n");
  }
  ConA() << "after\n";
  EXPECT_EQ(cap.Text(), "before\nafter\n");
}

// A character half written when a hold begins is finished after it, whatever the
// look wrote meanwhile; a half the look leaves goes with it.
TEST(Console, AHoldLeavesAHalfWrittenCharacterToBeFinished) {
  plat::ConCapture cap;
  ConA() << '\x82';
  ConW() << static_cast<wchar_t>(0xD83D);
  {
    const plat::ConHold look;
    ConA() << "A" << '\x83';
    ConW() << L"B" << static_cast<wchar_t>(0xD83D);
  }
  ConA() << '\xA0';
  ConW() << static_cast<wchar_t>(0xDE00);
  EXPECT_EQ(cap.Text(), "\xE3\x81\x82" "\xF0\x9F\x98\x80");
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

// A line far longer than any read takes, from a script and from a file on stdin:
// a prompt takes what it asks for, the reader holds the line's first 4096 typed
// bytes only, and the next line is read whole.
TEST(Console, OfAnOverlongLineOnlyItsHeadIsHeldAndTheNextLineFollows) {
  std::string text(32u << 20, 'x');
  text += "\nnext\n";
  for (const bool onStdin : {false, true}) {
    SCOPED_TRACE(onStdin ? "stdin" : "script");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    std::optional<StdinFrom> redirect;
    if (onStdin) {
      file.reset(std::tmpfile());
      ASSERT_TRUE(file);
      ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file.get()), text.size());
      std::rewind(file.get());
      redirect.emplace(fileno(file.get()));
    } else {
      plat::ConSetScript(text);
    }
    std::string s;
    ASSERT_TRUE(plat::ConGetLine(s, 41));
    EXPECT_EQ(s, std::string(40, 'x'));
    ASSERT_TRUE(plat::ConGetLine(s, std::string::npos));
    EXPECT_EQ(s, std::string(4096 - 40, 'x'));
    ASSERT_TRUE(plat::ConGetLine(s, 41));
    EXPECT_EQ(s, "next");
    EXPECT_FALSE(plat::ConGetLine(s, 41));
    redirect.reset();
    plat::ConClearScript();
  }
}

// A program's read ends at once where the input has ended for good.
TEST(Console, AProgramReadAtTheEndOfAScriptFindsTheInputEnded) {
  plat::ConSetScript("1 rest\nAB\n");
  std::string s;
  ASSERT_TRUE(plat::ConGetWord(s, 10));
  ASSERT_TRUE(plat::ConGetInputLine(s, 258));
  EXPECT_EQ(s, "AB");
  s = "old";
  EXPECT_FALSE(plat::ConGetInputLine(s, 258));
  EXPECT_EQ(s, "");
  plat::ConClearScript();
}

// At a terminal Ctrl+D ends one program read: that read is empty and the keyboard is
// read again, by the next prompt and the next program read; at a prompt it still ends
// the input.
TEST(Console, AtATerminalCtrlDEndsOneProgramReadOnly) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(slave, &t), 0);
  t.c_lflag |= ICANON;
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  t.c_cc[VEOF] = 0x04;
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &t), 0);
  const std::string typed = "\x04" "1\n" "QUIT\n" "\x04";
  ASSERT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  {
    StdinFrom keyboard(slave);
    std::string s = "old";
    EXPECT_TRUE(plat::ConGetInputLine(s, 258));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(plat::ConGetLine(s, 41));
    EXPECT_EQ(s, "1");
    EXPECT_TRUE(plat::ConGetInputLine(s, 258));
    EXPECT_EQ(s, "QUIT");
    EXPECT_FALSE(plat::ConGetLine(s, 41));
  }
  close(slave);
  close(master);
}
