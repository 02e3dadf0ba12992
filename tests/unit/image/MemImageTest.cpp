// The memory image of one program: one table of programs run against the member of every
// engine (SetMemoryNW for NWW, NaW and WP; SetMemoryNA10GM for AP and NA) in both
// languages, and SetMemoryNA on its own.
#include <functional>
#include <iomanip>
#include <sstream>

#include "MemImageTestKit.h"
#include "image/MemImage.h"

namespace imgtest {
namespace {

// Pairs an engine name with the width of the store it loads and its image entry point. The three
// wide engines share SetMemoryNW and the two narrow ones share SetMemoryNA10GM.
struct Member {
  const char* engine;
  bool wide;
  int (*image)(TCommonBase& game, int prg);
};

int Wide(TCommonBase& g, int prg) { return SetMemoryNW(g, prg); }
// Adapts SetMemoryNA10GM to the two-argument signature that Member requires.
int Narrow(TCommonBase& g, int prg) { return SetMemoryNA10GM(g, 12345, prg); }

const Member kMembers[] = {
    {"NWW", true, Wide}, {"NaW", true, Wide}, {"WP", true, Wide}, {"AP", false, Narrow}, {"NA", false, Narrow},
};

constexpr int kAt = 10;        // every program of the table starts here
// The second program is loaded with this start. The image replaces it with the first free address
// after program 0, so 999 still present after the call means the image never got that far.
constexpr int kUntouched = 999;  // the next program's start before the image

// The expected outcome for one store width. The test compares mry from kAt and then one more cell,
// which must still be 0. result is the image's return value, and recordKinds lists the Kind of
// each message record in order.
struct Column {
  std::vector<int> mry;  // memory from kAt; the cells after it stay 0
  int result = 0;
  int nextStart = kUntouched;
  std::string textJa;  // console text (UTF-8), Japanese and English
  std::string textEn;
  int errors = 0;      // counted on the application object
  std::vector<int> recordKinds;
};

struct Case {
  const char* name;
  std::vector<LineSpec> lines;
  Column wide;
  Column narrow;
  // Record fields written back, checked on the wide or the narrow store.
  std::function<void(bool wide)> check;
};

// Indexes a line vector with an int, converting it to size_t for the subscript.
template <class Line, class A>
const Line& At(const std::vector<Line, A>& lines, int i) {
  return lines[static_cast<size_t>(i)];
}

// Reads a field of line i of the store under test.
#define LINE_FIELD(wide, i, expr) \
  ((wide) ? [&] { const auto& l = At(BasicDataP->vecSrcW, i); return (expr); }() \
          : [&] { const auto& l = At(BasicDataP->vecSrcA, i); return (expr); }())

const std::string kEmptyCharJa = U8(
    "エラー： 2 行目： 2 番目の定数： の文字列定数: サイズがゼロである。"
    "文字列定数は文字数は1以上でなければならない。"
    "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） \n");
const std::string kEmptyCharEn = U8(
    "Error : line 2:  Constant Nr=2: The size of the constant is zero, that is, the character constant is empty. "
    "One or more characters must be contained in a character constant. "
    "This instruction allocates a continuous area for the number of characters(> 0) in the character "
    "string.(Spec. of CASL2  2.3 (4) Character Constant）\n");
// Printed once for each unknown kind, the same in both languages. The index in brackets is the
// 0-based position of the constant.
const std::string kStrangeKinds =
    "Prg. Error of else: \nMoziRetu\nline=2\na strange DataTypeStrFlag of vecOprndAtDC[0] = MoziRetu\n"
    "Prg. Error of else: \nBogus\nline=2\na strange DataTypeStrFlag of vecOprndAtDC[1] = Bogus\n";

// Builds the table afresh on each call. Each case lists its lines once and gives the expected wide
// and narrow columns, which are the same unless the widths differ.
std::vector<Case> Cases() {
  std::vector<Case> cs;
  {
    // START, a comment line, LD, IN, RPUSH, RPOP, ADDA r1,r2, RET: 38 words in line order.
    std::vector<int> in, push, pop;
    // The macro words are arbitrary values in distinct ranges, so any word laid out of line order
    // fails the memory comparison.
    for (int k = 0; k < 12; ++k) in.push_back(0x7000 + k);
    for (int k = 0; k < 14; ++k) push.push_back(0x7100 + k);
    for (int k = 0; k < 7; ++k) pop.push_back(0x7200 + k);
    // START takes one word, 0. LD adds two, making 3. The macros add 12 + 14 + 7 = 33, making 36.
    // ADDA and RET add one each, making 38, and the comment line adds none. So the next program
    // starts at kAt + 38 = 48.
    std::vector<int> mry = {0, 0x1010, 5};
    mry.insert(mry.end(), in.begin(), in.end());
    mry.insert(mry.end(), push.begin(), push.end());
    mry.insert(mry.end(), pop.begin(), pop.end());
    mry.push_back(0x2412);
    mry.push_back(0x8100);
    Column both{mry, 0, kAt + 38, "", "", 0, {}};
    cs.push_back({"instructions and macro expansions in line order",
                  {{"START", 1, 0},
                   {"", 0},
                   {"LD", 2, 0x1010, 5},
                   {"IN", 12, 0x9999, 0, in},
                   {"RPUSH", 14, 0, 0, push},
                   {"RPOP", 7, 0, 0, pop},
                   {"ADDA", 1, 0x2412},
                   {"RET", 1, 0x8100}},
                  both,
                  both,
                  nullptr});
  }
  {
    // DS 3 gets three zero words with their addresses; a DS 0 last gets the address after
    // the code, where the literal pool starts.
    Column both{{0, 0x1010, 16, 0, 0, 0, 7}, 0, kAt + 7, "", "", 0, {}};
    // START is at 10 and LD at 11–12. DS 3 takes 13, 14 and 15. The final DS 0 takes no word but
    // names 16, which is where the literal 7 goes. The next program therefore starts at 17.
    cs.push_back({"DS words, and DS 0 as the last line names the literal's cell",
                  {{"START", 1, 0},
                   {"LD", 2, 0x1010, 16, {0x1010, 16}, {}, {{7}}},
                   {"DS", 3, 0, 0, {0, 0, 0}},
                   {"DS", 0, 0, 0, {}, {}, {}, 55}},
                  both,
                  both,
                  [](bool wide) {
                    for (int k = 0; k < 3; ++k) {
                      EXPECT_EQ(LINE_FIELD(wide, 2, l.vecWord[static_cast<size_t>(k)].AbAdr), 13 + k);
                    }
                    EXPECT_EQ(LINE_FIELD(wide, 3, l.AbAdr), 16);
                    // The literal's address is the address the DS 0 line names.
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.vecLiteral[0].AbAdr), 16);
                  }});
  }
  {
    // DC 5,#FFFF,a label,'AB': 1 + 1 + 1 + 2 words.
    Column both{{0, 5, 0xFFFF, 10, 65, 66, 0x8100}, 0, kAt + 7, "", "", 0, {}};
    // START is at 10. The DC words are 5 at 11, 0xFFFF at 12, the label's value 10 at 13, and 'A'
    // and 'B' at 14 and 15. RET is at 16, so the next start is 17.
    cs.push_back({"DC constants, each at the address of its first word",
                  {{"START", 1, 0},
                   {"DC", 5, 0, 0, {}, {{"Dec", 5}, {"Hex", 0xFFFF}, {"Label", 10}, {"MoziRetuConst", 0, {65, 66}}}},
                   {"RET", 1, 0x8100}},
                  both,
                  both,
                  [](bool wide) {
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.vecOprndAtDC[3].vecCharWord[0].AbAdr), 14);
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.vecOprndAtDC[3].vecCharWord[1].AbAdr), 15);
                    // The per-constant AbAdr is checked only on the narrow store.
                    if (!wide) {
                      const auto& items = BasicDataP->vecSrcA[1].vecOprndAtDC;
                      EXPECT_EQ(items[0].AbAdr, 11);
                      EXPECT_EQ(items[1].AbAdr, 12);
                      EXPECT_EQ(items[2].AbAdr, 13);
                      EXPECT_EQ(items[3].AbAdr, 14);
                    }
                  }});
  }
  {
    // The narrow kind texts name the same kinds.
    Column both{{0, 12, 0x41}, 0, kAt + 3, "", "", 0, {}};
    cs.push_back({"address and character constants by their narrow kind texts",
                  {{"START", 1, 0}, {"DC", 2, 0, 0, {}, {{"AdrConst", 12}, {"CharConst", 0, {0x41}}}}},
                  both,
                  both,
                  nullptr});
  }
  {
    // Equal literals take a cell each; a character literal a cell per character.
    Column both{{0, 0x1010, 18, 0x1020, 19, 0x1030, 20, 0x8100, 1, 1, 65, 66, 67}, 0, kAt + 13, "", "", 0, {}};
    // The three LD lines take 11 to 16 and RET takes 17. The literals follow in line order: 1 at
    // 18, the equal 1 at 19, and 'ABC' at 20, 21 and 22. Each LD's SecondWord and vecWord[1] are
    // rewritten to its literal's address.
    cs.push_back({"literals in line order, never merged",
                  {{"START", 1, 0},
                   {"LD", 2, 0x1010, 18, {0x1010, 0}, {}, {{1}}},
                   {"LD", 2, 0x1020, 19, {0x1020, 0}, {}, {{1}}},
                   {"LD", 2, 0x1030, 20, {0x1030, 20}, {}, {{0, {65, 66, 67}}}},
                   {"RET", 1, 0x8100}},
                  both,
                  both,
                  [](bool wide) {
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.vecLiteral[0].AbAdr), 18);
                    EXPECT_EQ(LINE_FIELD(wide, 2, l.vecLiteral[0].AbAdr), 19);
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.SecondWord), 18);
                    EXPECT_EQ(LINE_FIELD(wide, 2, l.SecondWord), 19);
                    EXPECT_EQ(LINE_FIELD(wide, 1, l.vecWord[1].Word), 18);
                    EXPECT_EQ(LINE_FIELD(wide, 2, l.vecWord[1].Word), 19);
                    EXPECT_EQ(LINE_FIELD(wide, 3, l.vecLiteral[0].AbAdr), 20);
                    EXPECT_EQ(LINE_FIELD(wide, 3, l.vecLiteral[0].vecCharWord[2].AbAdr), 22);
                    EXPECT_EQ(LINE_FIELD(wide, 3, l.SecondWord), 20);
                  }});
  }
  {
    // The wide image stops at an empty character constant; the narrow one passes it by.
    cs.push_back({"an empty character constant",
                  {{"START", 1, 0},
                   {"DC", 2, 0, 0, {}, {{"Dec", 1}, {"CharConst", 0, {}}, {"Dec", 2}}},
                   {"LD", 2, 0x1010, 16, {0x1010, 16}, {}, {{4}}},
                   {"RET", 1, 0x8100}},
                  {{0, 1, 0, 0, 0, 0, 0}, -44, kUntouched, kEmptyCharJa, kEmptyCharEn, 1, {kMsgError}},
                  {{0, 1, 2, 0x1010, 16, 0x8100, 4}, 0, kAt + 7, "", "", 0, {}},
                  nullptr});
  }
  {
    // An unknown kind: the wide image reports it and goes on; "MoziRetu" is a character
    // constant to the narrow image, which passes other kinds by silently.
    cs.push_back({"constants of unknown kinds",
                  {{"START", 1, 0},
                   {"DC", 3, 0, 0, {}, {{"MoziRetu", 0, {65}}, {"Bogus", 5}, {"Dec", 9}}},
                   {"RET", 1, 0x8100}},
                  {{0, 9, 0x8100}, 0, kAt + 3, kStrangeKinds, kStrangeKinds, 2, {kMsgPrgError, kMsgPrgError}},
                  {{0, 65, 9, 0x8100}, 0, kAt + 4, "", "", 0, {}},
                  nullptr});
  }
  {
    // Each stored value is cut to 16 bits. START's 0x12345 gives 0x2345, Dec -1 gives 0xFFFF, LD's
    // 0x10001 gives 0x0001 and the literal -2 gives 0xFFFE. The literal lands at kAt + 3.
    Column both{{0x2345, 0xFFFF, 0x0001, 0xFFFE}, 0, kAt + 4, "", "", 0, {}};
    cs.push_back({"every stored value keeps its low 16 bits",
                  {{"START", 1, 0x12345},
                   {"DC", 1, 0, 0, {}, {{"Dec", -1}}},
                   {"LD", 1, 0x10001, 0, {}, {}, {{-2}}}},
                  both,
                  both,
                  nullptr});
  }
  return cs;
}

class MemImageTest : public ImageTest {};

// Runs every case against every member in both languages. Each time it checks the return value,
// the console text, the memory from kAt, the next program's start, the application's error count
// and the message record kinds, then any extra field checks for the case.
TEST_F(MemImageTest, EveryEngineLaysTheTableOfPrograms) {
  for (const Case& c : Cases()) {
    for (const Member& m : kMembers) {
      for (int lang : {0, 1}) {
        SCOPED_TRACE(std::string(c.name) + " / " + m.engine + (lang == 0 ? " / Japanese" : " / English"));
        ResetForRequest(kImageReset);
        // A second program receives the first free address.
        const std::vector<PrgSpec> spec = {{kAt, c.lines}, {kUntouched, {{"START", 1, 0}}}};
        // OfWidth selects which store Load fills, to match the member under test.
        Load(spec, OfWidth(m.wide));
        const Column& want = m.wide ? c.wide : c.narrow;
        TCommonBase game;
        game.Lang = lang;
        plat::ConCapture cap;
        // Always images program 0. Program 1 is only there so that its start address can be
        // checked.
        EXPECT_EQ(m.image(game, 0), want.result);
        EXPECT_EQ(cap.Text(), lang == 0 ? want.textJa : want.textEn);
        std::vector<int> expect = want.mry;
        // One cell past the expected words must still be 0, so an image that writes too far fails.
        expect.push_back(0);
        EXPECT_EQ(Cells(kAt, static_cast<int>(expect.size())), expect);
        // The cell just before kAt must also stay 0, so an image that starts too early fails.
        EXPECT_EQ(Comet2P->Mry[kAt - 1], 0);
        const int next = m.wide ? BasicDataP->vecPrgW[1].AbAdrAtStart : BasicDataP->vecPrgA[1].AbAdrAtStart;
        EXPECT_EQ(next, want.nextStart);
        EXPECT_EQ(game.ErrorKazu, want.errors);
        std::vector<int> kinds;
        // The Kind of each message record, in the order the records were stored.
        for (const TMsgRecW& r : MsgStoreP->Records) kinds.push_back(r.Kind);
        EXPECT_EQ(kinds, want.recordKinds);
        if (c.check) c.check(m.wide);
      }
    }
  }
}

TEST_F(MemImageTest, EmptyCharacterConstantRecordHoldsItsThreeSentences) {
  const std::vector<PrgSpec> spec = {
      {0, {{"START", 1, 0}, {"DC", 1, 0, 0, {}, {{"Dec", 1}, {"MoziRetuConst", 0, {}}}}}}};
  for (int lang : {0, 1}) {
    ResetForRequest(kImageReset);
    Load(spec, kWideOnly);
    TCommonBase game;
    game.Lang = lang;
    plat::ConCapture cap;
    ASSERT_EQ(SetMemoryNW(game, 0), -44);
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& r = MsgStoreP->Records[0];
    EXPECT_EQ(r.Line, 1);
    EXPECT_EQ(r.ConstIndex, 1);
    if (lang == 0) {
      EXPECT_EQ(U8(r.Text[0]), U8("2 番目の定数： の文字列定数: サイズがゼロである。"));
      EXPECT_EQ(U8(r.Text[1]), U8("文字列定数は文字数は1以上でなければならない。"));
    } else {
      EXPECT_EQ(U8(r.Text[0]),
                " Constant Nr=2: The size of the constant is zero, that is, the character constant is empty. ");
      EXPECT_EQ(U8(r.Text[1]), "One or more characters must be contained in a character constant. ");
    }
    EXPECT_FALSE(r.Text[2].empty());
    EXPECT_TRUE(r.Text[3].empty());
  }
}

// The record's five texts are the lines printed for the unknown kind, including an empty last one,
// with no head or subject.
TEST_F(MemImageTest, StrangeKindRecordHoldsTheLinesItPrinted) {
  ResetForRequest(kImageReset);
  Load({{0, {{"START", 1, 0}, {"DC", 2, 0, 0, {}, {{"Dec", 1}, {"Bogus", 5}}}}}}, kWideOnly);
  TCommonBase game;
  plat::ConCapture cap;
  SetMemoryNW(game, 0);
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0],
                          {.kind = kMsgPrgError, .line = 1, .constIndex = 1, .head = L"", .subject = L"",
                           .text = {L"Prg. Error of else: ", L"Bogus", L"line=2",
                                    L"a strange DataTypeStrFlag of vecOprndAtDC[1] = Bogus", L""}});
}

// Program 1, program -1 and narrow program 3 are outside a one-program file. Each call returns 0
// and writes nothing, so cell 0 stays 0 even though the START line holds 0x1234.
TEST_F(MemImageTest, ProgramOutsideTheFileLaysNothing) {
  Load({{0, {{"START", 1, 0x1234}}}}, {});
  TCommonBase game;
  EXPECT_EQ(SetMemoryNW(game, 1), 0);
  EXPECT_EQ(SetMemoryNW(game, -1), 0);
  EXPECT_EQ(SetMemoryNA10GM(game, 0, 3), 0);
  EXPECT_EQ(Comet2P->Mry[0], 0);
}

// SetMemoryNA stores a word when the cell is 0 or already holds the same low 16 bits. For example,
// 0x11234 over 0x1234 returns 0 and leaves the cell as it is. Otherwise it keeps the old cell,
// prints the address, old value and word, and returns -1. The last row stores -1 as 0xFFFF.
TEST_F(MemImageTest, SetMemoryNAKeepsAnotherWordAndSaysSo) {
  struct Row {
    int adr;
    int before;
    int word;
    int result;
    int after;
    std::string text;
  };
  const Row rows[] = {
      {12, 0, 5, 0, 5, ""},
      {12, 0x1234, 0x11234, 0, 0x1234, ""},  // the same 16-bit word
      {12, 0x1234, 5, -1, 0x1234, "(adr, Mry[adr], iVal)=(12, 0X1234, 00X5) 2BAC3F64 at SetMemoryNA();\n"},
      {300, 0xFFFF, 0, -1, 0xFFFF, "(adr, Mry[adr], iVal)=(300, 0XFFFF, 0000) 2BAC3F64 at SetMemoryNA();\n"},
      // A cell beyond 16 bits or below zero shows all its digits; the pad comes before the base.
      {7, 0x12345, 0xAB, -1, 0x12345, "(adr, Mry[adr], iVal)=(7, 0X12345, 0XAB) 2BAC3F64 at SetMemoryNA();\n"},
      {65535, -2, 0xA, -1, -2, "(adr, Mry[adr], iVal)=(65535, 0XFFFFFFFE, 00XA) 2BAC3F64 at SetMemoryNA();\n"},
      {0, 0, -1, 0, 0xFFFF, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Comet2P->Mry[static_cast<size_t>(r.adr)] = r.before;
    plat::ConCapture cap;
    EXPECT_EQ(SetMemoryNA(r.adr, r.word), r.result);
    // The console keeps its base and fill for what follows.
    plat::ConA() << 255 << ' ' << std::setw(3) << 7 << std::endl;
    EXPECT_EQ(cap.Text(), r.text + "255   7\n");
    EXPECT_EQ(Comet2P->Mry[static_cast<size_t>(r.adr)], r.after);
  }
  plat::ConCapture cap;
  // Addresses below 0 or at kMryCells are refused with -1 and print nothing.
  EXPECT_EQ(SetMemoryNA(-1, 5), -1);
  EXPECT_EQ(SetMemoryNA(kMryCells, 5), -1);
  EXPECT_EQ(cap.Text(), "");
}

// Cell 2 already holds 0x4444, so the LD's second word 7 is refused and printed. The other cells
// are still written, the image returns 0 and the application's error count stays 0.
TEST_F(MemImageTest, NarrowImageWritesAroundACellThatHoldsAnotherWord) {
  Load({{0, {{"START", 1, 0}, {"LD", 2, 0x1010, 7}, {"RET", 1, 0x8100}}}}, kNarrowOnly);
  Comet2P->Mry[2] = 0x4444;
  TCommonBase game;
  plat::ConCapture cap;
  EXPECT_EQ(SetMemoryNA10GM(game, 0, 0), 0);
  EXPECT_EQ(cap.Text(), "(adr, Mry[adr], iVal)=(2, 0X4444, 00X7) 2BAC3F64 at SetMemoryNA();\n");
  EXPECT_EQ(Cells(0, 4), (std::vector<int>{0, 0x1010, 0x4444, 0x8100}));
  EXPECT_EQ(game.ErrorKazu, 0);
}

}  // namespace
}  // namespace imgtest
