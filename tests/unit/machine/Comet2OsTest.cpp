// The small operating system: SVC 1 (IN), SVC 2 (OUT) and the other numbers.
#include <string>
#include <vector>

#include "MachineTestKit.h"
#include "machine/OsSvc.h"

namespace {

using mtest::U;

// Expected text of the IN prompt: the Japanese one when LangFlag is 0, the English one when it is
// 1. Every IN prints it before reading a line.
const char* const kInPromptJa =
    "\n"
    "OS: 文字を入力してください。 \n"
    "マクロ命令( IN )による入力要求。\n"
    "Enter キイ を押す 又は CTRL + Z を押す と 入力終了。 \n";
const char* const kInPromptEn =
    "\n"
    "OS: Input some letters from your keyboard. \n"
    "(Input Requirement by a Macro Instruction of IN) \n"
    "Press Enter key or Ctrl + Z Keys "
    "at the end of your input. \n";

// The buffer address IN writes to and OUT reads from, passed in GR1.
constexpr int kBuf = 0x200;
// The address of the length word, passed in GR2. It sits one word below the buffer, so a count
// stored there never overlaps a character.
constexpr int kLen = 0x1FF;

class Comet2Os : public mtest::MachineFixture {
 protected:
  void Input(const std::string& cp932) { plat::ConSetScript(U(cp932)); }
  // Sets GR1 and GR2 as a program would before SVC 1, then returns what OsSvc returns: 0 when the
  // run goes on, kSvcEndsRun when it must stop.
  int In() {
    m.GR[1] = kBuf;
    m.GR[2] = kLen;
    return OsSvc(m, 1);
  }
  // Copies the first n words of the buffer so a test can compare them as one vector.
  std::vector<int> Buffer(int n) const {
    return std::vector<int>(m.Mry.begin() + kBuf, m.Mry.begin() + kBuf + n);
  }
};

// Each typed character is stored as one word. For "ABC\n" that gives 3 in the length word, 0x41
// 0x42 0x43 in the buffer, and 0 after them. Only the prompt is printed.
TEST_F(Comet2Os, InStoresTheTypedCharactersAndTheirCount) {
  for (int lang = 0; lang < 2; ++lang) {
    SCOPED_TRACE(lang);
    InitComet2(m);
    m.LangFlag = lang;
    cap.Reset();
    Input("ABC\n");
    EXPECT_EQ(In(), 0);
    EXPECT_EQ(m.Mry[kLen], 3);
    EXPECT_EQ(Buffer(4), (std::vector<int>{0x41, 0x42, 0x43, 0}));
    EXPECT_EQ(Out(), U(lang == 0 ? kInPromptJa : kInPromptEn));
  }
}

TEST_F(Comet2Os, InOfAnEmptyLineOrAtTheEndOfInputStoresZeroAndKeepsTheBuffer) {
  m.Mry[kBuf] = 0x5A;
  Input("\n");
  EXPECT_EQ(In(), 0);
  EXPECT_EQ(m.Mry[kLen], 0);
  EXPECT_EQ(m.Mry[kBuf], 0x5A);

  // The length word is set to 9 first, so the expectation below shows IN writes 0 itself when the
  // script has run out.
  m.Mry[kLen] = 9;
  EXPECT_EQ(In(), kSvcEndsRun);  // the script has ended, and no later line can come
  EXPECT_EQ(m.Mry[kLen], 0);
  EXPECT_EQ(m.Mry[kBuf], 0x5A);
}

// A program that reads until it sees a Q, given input that ends first: the IN that
// meets the end says so and the run ends there, as after any fault that ends it.
TEST_F(Comet2Os, InAtTheEndOfTheInputEndsTheRunOfEveryLoop) {
  // Messages printed when IN meets the end of input, indexed by LangFlag.
  const char* const kEnded[2] = {
      "OS: 入力が終わっているので、マクロ命令( IN )で文字を読み込めません。実行を中止しました。\n",
      "OS: The input has come to its end, so the Macro Instruction of IN cannot read any more letters. "
      "The comet2 has been terminated.\n",
  };
  for (const mtest::Loop& loop : mtest::kLoops) {
    for (int lang = 0; lang < 2; ++lang) {
      SCOPED_TRACE(std::string(loop.name) + (lang == 0 ? " ja" : " en"));
      InitComet2(m);
      m.LangFlag = lang;
      //  0  LAD GR1,#0200   2  LAD GR2,#01FF   4  SVC 1   6  LD GR3,#0200   8  CPL GR3,#000E
      // 10  JNZ 4          12  RET            14  'Q'
      mtest::Place(m, 0, {0x1210, kBuf, 0x1220, kLen, 0xF000, 0x0001, 0x1030, kBuf, 0x4130, 0x000E, 0x6200, 0x0004,
                          0x8100, 0x0000, 'Q'});
      // One line only. The first IN reads "AB", the first word is not 'Q', so JNZ goes back to
      // address 4, and the second IN meets the end.
      Input("AB\n");
      cap.Reset();
      EXPECT_EQ(loop.run(m), 0);
      const std::string prompt = U(lang == 0 ? kInPromptJa : kInPromptEn);
      EXPECT_EQ(Out(), mtest::StartText(lang) + prompt + prompt + U(kEnded[lang]) + mtest::EndText(lang) +
                           mtest::TimeText(loop.engine, lang));
      EXPECT_EQ(m.PR, 5);  // at the address word of the SVC that met the end
      // The SVC at address 4 ran twice, once per prompt printed.
      EXPECT_EQ(m.ExeKazu[4], 2);
      EXPECT_EQ(m.Mry[kLen], 0);
      // The failed read leaves the words of the earlier read in place and only zeroes the count.
      EXPECT_EQ(Buffer(3), (std::vector<int>{'A', 'B', 0}));
    }
  }
}

TEST_F(Comet2Os, ALongLineKeepsItsFirstCharactersAndItsRestIsDropped) {
  const std::string dbcs = "漢";  // two bytes
  struct Case {
    const char* name;
    std::string line;
    std::vector<int> head;  // the first words stored
    int count;
    int last;               // the last word stored
  };
  std::string kanji128, kanji129;
  for (int i = 0; i < 128; ++i) kanji128 += dbcs;
  kanji129 = kanji128 + dbcs;
  // Reads are capped at 256 bytes and never split a character. For "A" plus 128 two-byte
  // characters (257 bytes), 'A' and 127 characters fit in 255 bytes, giving 128 words.
  const Case cases[] = {
      {"300 ASCII", std::string(300, 'x'), {'x'}, 256, 'x'},
      {"128 double-byte characters", kanji128, {0x6F22}, 128, 0x6F22},
      {"129 double-byte characters", kanji129, {0x6F22}, 128, 0x6F22},
      // 257 bytes: the last character would be split at 256, so it is left out.
      {"one byte then 128 double-byte", "A" + kanji128, {'A', 0x6F22}, 128, 0x6F22},
      // Far longer than any read takes: the reader holds a small head of it only.
      {"32 MB", std::string(32u << 20, 'x'), {'x'}, 256, 'x'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitComet2(m);
    // Each long line is followed by "next", so the second IN shows the unread rest of the line was
    // dropped rather than left for the next read.
    Input(c.line + "\nnext\n");
    In();
    EXPECT_EQ(m.Mry[kLen], c.count);
    EXPECT_EQ(Buffer(static_cast<int>(c.head.size())), c.head);
    // The word at count minus 1 is the last one stored, and the word at count stays 0.
    EXPECT_EQ(m.Mry[static_cast<size_t>(kBuf + c.count - 1)], c.last);
    EXPECT_EQ(m.Mry[static_cast<size_t>(kBuf + c.count)], 0);

    In();
    EXPECT_EQ(m.Mry[kLen], 4);
    EXPECT_EQ(Buffer(4), (std::vector<int>{'n', 'e', 'x', 't'}));
  }
}

TEST_F(Comet2Os, InDropsWhatAnEarlierPromptLeftOnItsLine) {
  // ConGetWord takes "1" from the first line. IN then discards the rest of that line and reads
  // "XY".
  Input("1 rest of the answer\nXY\n");
  std::string word;
  ASSERT_TRUE(plat::ConGetWord(word, 10));  // a menu answer read as a word
  In();
  EXPECT_EQ(m.Mry[kLen], 2);
  EXPECT_EQ(Buffer(2), (std::vector<int>{'X', 'Y'}));
}

TEST_F(Comet2Os, InStopsAtTheEndOfMemory) {
  Input("ABCD\n");
  // Only 0xFFFE and 0xFFFF lie inside memory, so IN stores 2 and does not wrap to address 0.
  m.GR[1] = 0xFFFE;
  m.GR[2] = kLen;
  OsSvc(m, 1);
  EXPECT_EQ(m.Mry[kLen], 2);
  EXPECT_EQ(m.Mry[0xFFFE], 'A');
  EXPECT_EQ(m.Mry[0xFFFF], 'B');
  EXPECT_EQ(m.Mry[0], 0);
}

TEST_F(Comet2Os, OutPrintsTheWordsAsCharactersUnderItsHeading) {
  struct Case {
    const char* name;
    std::vector<int> words;
    std::string shown;  // UTF-8
  };
  // OUT reads each word as a UTF-16 unit. A surrogate pair joins into one character, while a lone
  // surrogate or a control code such as 0x1B prints as U+FFFD.
  const Case cases[] = {
      {"nothing", {}, ""},
      {"letters and a kanji", {'H', 'i', 0x6F22}, "Hi\xE6\xBC\xA2"},
      {"a surrogate pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
      {"a lone surrogate and a control code", {0xD800, 'A', 0x1B, 'B'}, "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD" "B"},
  };
  for (int lang = 0; lang < 2; ++lang) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (lang == 0 ? " ja" : " en"));
      InitComet2(m);
      m.LangFlag = lang;
      cap.Reset();
      m.GR[1] = kBuf;
      m.GR[2] = kLen;
      // OUT takes its count from the length word, not from GR2, and leaves both registers
      // unchanged.
      m.Mry[kLen] = static_cast<int>(c.words.size());
      for (size_t k = 0; k < c.words.size(); ++k) m.Mry[kBuf + k] = c.words[k];
      EXPECT_EQ(OsSvc(m, 2), 0);
      const std::string head = lang == 0 ? "OS: マクロ命令( OUT )による出力 " : "OS: Output by a Macro Instruction of OUT. ";
      EXPECT_EQ(Out(), "\n" + U(head) + "\n" + c.shown + "\n");
      EXPECT_EQ(m.GR[1], kBuf);
      EXPECT_EQ(m.GR[2], kLen);
    }
  }
  cap.Reset();
  plat::ConW() << L"ok";
  EXPECT_EQ(Out(), "ok");  // later output is not disturbed
}

// A count of 0xFFFF starting at 0xFFFF prints only 'Z'. The 'Q' at address 0 shows the read does
// not wrap.
TEST_F(Comet2Os, OutStopsAtTheEndOfMemory) {
  m.GR[1] = 0xFFFF;
  m.GR[2] = kLen;
  m.Mry[kLen] = 0xFFFF;
  m.Mry[0xFFFF] = 'Z';
  m.Mry[0] = 'Q';
  OsSvc(m, 2);
  EXPECT_EQ(Out(), "\n" + U("OS: マクロ命令( OUT )による出力 ") + "\nZ\n");
}

TEST_F(Comet2Os, OtherNumbersAreANoOperationWithANote) {
  struct Case {
    int n;
    int lang;
    const char* note;
  };
  // The note names the number mod 0x10000, so 0x10005 prints as 5, and its language follows
  // LangFlag.
  const Case cases[] = {
      {0, 0, "svc 0 は仕様に記述がないので、NOP と同じ動作をするものとした。 "},
      {3, 0, "svc 3 は仕様に記述がないので、NOP と同じ動作をするものとした。 "},
      {3, 1, "3 works as NOP does. Because there is no description about 3 in Spec.of CASL2. "},
      {0x10005, 1, "5 works as NOP does. Because there is no description about 5 in Spec.of CASL2. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    InitComet2(m);
    m.LangFlag = c.lang;
    m.GR[1] = kBuf;
    m.GR[2] = kLen;
    m.Mry[kLen] = 1;
    m.Fzero = 1;
    cap.Reset();
    // Besides printing the note, the call returns 0 and leaves the length word, GR1 and the zero
    // flag as they were.
    EXPECT_EQ(OsSvc(m, c.n), 0);
    EXPECT_EQ(Out(), U(c.note));
    EXPECT_EQ(m.Mry[kLen], 1);
    EXPECT_EQ(m.GR[1], kBuf);
    EXPECT_EQ(m.Fzero, 1);
  }
}

}  // namespace
