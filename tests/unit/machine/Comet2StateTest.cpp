// The machine object: reset, the stack helpers and the largest execution count.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "MachineTestKit.h"

namespace {

using mtest::U;

class Comet2State : public mtest::MachineFixture {};

TEST_F(Comet2State, ResetClearsEverythingAReaderSeesButKeepsLanguageAndEffAdr) {
  m.CallDepth = 3;
  m.Mry[0] = 1;
  m.Mry[65535] = 2;
  m.ExeKazu[100] = 9;
  m.AdrLineMap.Set(65035, 4);
  m.MaxExeKazu = 9;
  m.MaxExeKazuDigits = 1;
  m.maxAdr = 77;
  m.StackArea[499] = 5;
  m.GR[7] = 0x1234;
  m.PR = 12;
  m.SP = 0xFE0A;
  m.Fovf = m.Fsign = m.Fzero = 1;
  m.Filename = "x.cas";
  m.LangFlag = 1;
  m.EffAdr = 0x55;

  InitComet2(m);

  EXPECT_EQ(m.CallDepth, 0);
  EXPECT_EQ(m.Mry[0], 0);
  EXPECT_EQ(m.Mry[65535], 0);
  EXPECT_EQ(m.ExeKazu[100], 0);
  EXPECT_EQ(m.AdrLineMap[0], -1);
  EXPECT_EQ(m.AdrLineMap[65035], -1);
  EXPECT_EQ(m.MaxExeKazu, 0);
  EXPECT_EQ(m.MaxExeKazuDigits, 0);
  EXPECT_EQ(m.maxAdr, 0);
  EXPECT_EQ(m.StackArea[499], 0);
  EXPECT_EQ(m.GR[7], 0);
  EXPECT_EQ(m.PR, 0);
  EXPECT_EQ(m.SP, 0xFFFF);
  EXPECT_EQ(m.Fovf + m.Fsign + m.Fzero, 0);
  EXPECT_EQ(m.Filename, "");
  EXPECT_EQ(m.LangFlag, 1);
  EXPECT_EQ(m.EffAdr, 0x55);
}

TEST_F(Comet2State, FiveHundredPushesFitAndTheNextOneIsRefusedWithItsMessage) {
  for (int lang = 0; lang < 2; ++lang) {
    SCOPED_TRACE(lang);
    InitComet2(m);
    m.LangFlag = lang;
    cap.Reset();
    m.PR = 0x101;  // the pushing instruction stands at #100
    for (int k = 1; k <= 500; ++k) {
      m.EffAdr = 0x10000 + k;  // only the low 16 bits are a word
      ASSERT_EQ(PushStack(m), 0) << k;
    }
    EXPECT_EQ(m.SP, 0xFE0B);
    EXPECT_EQ(m.StackArea[500], 500);
    EXPECT_EQ(m.StackArea[1], 1);
    EXPECT_EQ(m.StackArea[0], 0);  // never written by a push
    EXPECT_EQ(Out(), "");

    m.EffAdr = 7;
    EXPECT_EQ(PushStack(m), 9999);
    EXPECT_EQ(m.SP, 0xFE0A);
    EXPECT_EQ(m.StackArea[501], 0);
    const std::string expected =
        lang == 0 ? U("スタックエリア（このシミレイターでは "
                      "500"
                      " 個）をこえて"
                      "スタックしようとしたので実行を中止しました。"
                      "#100=Dec256番地の実行で発生。")
                  : U("The virtual OS has terminated the comet2. "
                      "Because the comet2 was going to save a data "
                      "into an inappropriate memory area "
                      "beyond the so-called stack area. "
                      "It has happened when an opcode at address "
                      "of #100 is executed. "
                      "The stack area is allocated between "
                      "#FFFF and (#FFFF(hex)-500(dec)) in memory. ");
    EXPECT_EQ(Out(), expected);
  }
}

TEST_F(Comet2State, PopReturnsThePushedWordAndAnEmptyStackGivesSlotZeroOnce) {
  m.EffAdr = 0xBEEF;
  ASSERT_EQ(PushStack(m), 0);
  EXPECT_EQ(m.ret581(), 0);
  EXPECT_EQ(m.PR, 0xBEEF);
  EXPECT_EQ(m.SP, 0xFFFF);

  m.StackArea[0] = 0x0042;
  EXPECT_EQ(m.ret581(), 0);
  EXPECT_EQ(m.PR, 0x42);
  EXPECT_EQ(m.SP, 0x10000);
  EXPECT_EQ(Out(), "");

  EXPECT_EQ(m.ret581(), 99);
  EXPECT_EQ(m.SP, 0x10000);
  EXPECT_EQ(m.PR, 0x42);
  EXPECT_EQ(Out(), "SP=#10000 An unknown error has happened in Tcomet2::ret581(), ret681. ");
}

TEST_F(Comet2State, LargestCountLeavesOutTheAddressesAboveTheMemoryLimit) {
  m.ExeKazu[65035] = 99;
  m.ExeKazu[65034] = 5;
  m.ExeKazu[0] = 4;
  EXPECT_EQ(SetMaxExeKazu(m), 5);
  EXPECT_EQ(m.MaxExeKazu, 5);
}

TEST_F(Comet2State, CountDigitsAreTheRoundedLogarithmAndZeroWithoutAnyCount) {
  struct Case {
    long long max;
    int digits;
  };
  const Case cases[] = {{0, 0},          {1, 0},           {3, 0},           {4, 1},
                       {9, 1},          {316, 2},         {317, 3},         {3162, 3},
                       {3163, 4},       {65000, 5},       {4294967296LL, 10}, {3162277660168379331LL, 18},
                       {3162277660168379332LL, 19}, {9223372036854775807LL, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    InitComet2(m);
    m.ExeKazu[17] = c.max;
    EXPECT_EQ(SetMaxExeKazuDigits(), c.digits);
    EXPECT_EQ(m.MaxExeKazu, c.max);
    EXPECT_EQ(m.MaxExeKazuDigits, c.digits);
  }
}

}  // namespace

namespace {

// The program's machine is built on zero storage without touching its arrays; what a
// request reads before its link clears the machine must be what a cleared one holds:
// zero memory, counts and stack, the registers of an empty stack, no line at any address.
TEST(Comet2Start, TheMachineBuiltOnZeroStorageHoldsWhatAClearedOneHolds) {
  void* room = std::calloc(1, sizeof(Tcomet2));
  ASSERT_NE(room, nullptr);
  Tcomet2* z = new (room) Tcomet2(Tcomet2::OnZeroedStorage{});
  void* other = std::malloc(sizeof(Tcomet2));
  ASSERT_NE(other, nullptr);
  std::memset(other, 0xA5, sizeof(Tcomet2));
  Tcomet2* built = new (other) Tcomet2();
  for (const Tcomet2* o : {z, built}) {
    EXPECT_EQ(o->CallDepth + o->PR + o->maxAdr + o->Fovf + o->Fsign + o->Fzero, 0);
    EXPECT_EQ(o->SP, kStackTop);
    EXPECT_EQ(o->MaxExeKazu, 0);
    EXPECT_EQ(o->MaxExeKazuDigits, 0);
    for (const int32_t g : o->GR) EXPECT_EQ(g, 0);
    EXPECT_EQ(o->Filename, "");
    EXPECT_TRUE(std::all_of(o->Mry.begin(), o->Mry.end(), [](int32_t w) { return w == 0; }));
    EXPECT_TRUE(std::all_of(o->ExeKazu.begin(), o->ExeKazu.end(), [](int64_t c) { return c == 0; }));
    EXPECT_TRUE(std::all_of(o->StackArea.begin(), o->StackArea.end(), [](int32_t w) { return w == 0; }));
    EXPECT_EQ(o->AdrLineMap[0], -1);
    EXPECT_EQ(o->AdrLineMap[65535], -1);
  }
  InitComet2(*z);
  EXPECT_EQ(z->AdrLineMap[65535], -1);
  z->~Tcomet2();
  built->~Tcomet2();
  std::free(room);
  std::free(other);
}

// The first clearing of a machine built on zero storage writes none of its arrays; the
// clearing before every later request must still take back whatever the link and run
// of the request before wrote, on the first page, the last, and between.
TEST(Comet2Start, EveryRequestAfterTheFirstFindsWhatTheOneBeforeWroteCleared) {
  void* room = std::calloc(1, sizeof(Tcomet2));
  ASSERT_NE(room, nullptr);
  Tcomet2* z = new (room) Tcomet2(Tcomet2::OnZeroedStorage{});
  const int written[] = {0, 1, 1023, 1024, 40000, 65034, 65035, 65535};
  for (int request = 0; request < 3; ++request) {
    SCOPED_TRACE(request);
    InitComet2(*z);
    for (int a = 0; a < kMryCells; ++a) {
      ASSERT_EQ(z->Mry[static_cast<size_t>(a)], 0) << a;
      ASSERT_EQ(z->ExeKazu[static_cast<size_t>(a)], 0) << a;
      ASSERT_EQ(z->AdrLineMap[static_cast<size_t>(a)], -1) << a;
    }
    for (const int a : written) {
      z->Mry[static_cast<size_t>(a)] = 0xFFFF;
      z->ExeKazu[static_cast<size_t>(a)] = 7;
      z->AdrLineMap.Set(static_cast<size_t>(a), request);  // line 0 too: held as 1
    }
  }
  z->~Tcomet2();
  std::free(room);
}

}  // namespace
