// The limits of each run loop (PR, reads, stores), CALL and RET depth, and the
// execution counts.
#include <cstdint>
#include <cstdio>

#include "MachineTestKit.h"

namespace {

using mtest::kLoops;
using mtest::Loop;
using mtest::Place;

int LimitOf(const Loop& l) { return l.engine == mtest::kNH ? 3500 : 65000; }

std::string H4(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", v);
  return buf;
}

class Comet2Limits : public mtest::MachineFixture {
 protected:
  void Fresh(const Loop&) {
    InitComet2(m);
    BasicDataP->SetRsvMemKazu(0x100);
    m.maxAdr = 0x100;
    cap.Reset();
  }
  std::string NormalEnd(const Loop& l) {
    return mtest::StartText(0) + mtest::EndText(0) + mtest::TimeText(l.engine, 0);
  }
};

TEST_F(Comet2Limits, PrMayReachTheLimitButNotPassIt) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    const int limit = LimitOf(loop);
    Fresh(loop);
    Place(m, 0, {0x6400, limit});
    m.Mry[static_cast<size_t>(limit)] = 0x8100;
    EXPECT_EQ(loop.run(m), 0);
    EXPECT_EQ(m.ExeKazu[static_cast<size_t>(limit)], 1);
    EXPECT_EQ(Out(), NormalEnd(loop));

    Fresh(loop);
    Place(m, 0, {0x6400, limit + 1});
    m.Mry[static_cast<size_t>(limit + 1)] = 0x8100;
    EXPECT_EQ(loop.run(m), 0);
    EXPECT_EQ(m.ExeKazu[static_cast<size_t>(limit + 1)], 0);
    EXPECT_NE(Out().find("PR = #" + H4(limit + 1) + " = " + std::to_string(limit + 1)), std::string::npos);
  }
}

TEST_F(Comet2Limits, ReadsMayReachTheLimitButNotPassIt) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    const int limit = LimitOf(loop);
    Fresh(loop);
    Place(m, 0, {0x1010, limit, 0x8100});
    m.Mry[static_cast<size_t>(limit)] = 0x0123;
    loop.run(m);
    EXPECT_EQ(m.GR[1], 0x0123);
    EXPECT_EQ(Out(), NormalEnd(loop));

    Fresh(loop);
    Place(m, 0, {0x2010, limit + 1, 0x8100});  // ADDA reads too
    m.Mry[static_cast<size_t>(limit + 1)] = 0x0123;
    loop.run(m);
    EXPECT_EQ(m.GR[1], 0);
    EXPECT_NE(Out().find("Memory[" + std::to_string(limit + 1) + "]=#0123=291(dec). \n"), std::string::npos);
    EXPECT_EQ(m.ExeKazu[2], 0);
  }
}

TEST_F(Comet2Limits, StoresStopAtTheBoundAndTheLastAddressBelowItIsStored) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    const int bound = LimitOf(loop);
    Fresh(loop);
    Place(m, 0, {0x1110, bound - 1, 0x8100});
    m.GR[1] = 0x0ABC;
    loop.run(m);
    EXPECT_EQ(m.Mry[static_cast<size_t>(bound - 1)], 0x0ABC);
    EXPECT_EQ(m.ExeKazu[2], 1);  // the run went on after the warning

    Fresh(loop);
    Place(m, 0, {0x1110, bound, 0x8100});
    m.GR[1] = 0x0ABC;
    loop.run(m);
    EXPECT_EQ(m.Mry[static_cast<size_t>(bound)], 0);
    EXPECT_EQ(m.ExeKazu[2], 0);
    EXPECT_NE(Out().find(mtest::U("（ＳＴ）しよう")), std::string::npos);
  }
}

TEST_F(Comet2Limits, TheNhStoreWarningRaisesTheEndOfTheImage) {
  Place(m, 0, {0x1110, 0x0300, 0x8100});
  m.maxAdr = 0x20;
  Run3(m);
  EXPECT_EQ(m.maxAdr, 0x300);
  EXPECT_EQ(m.Mry[0x300], 0);  // GR1 was 0; the store was done all the same
}

TEST_F(Comet2Limits, NestedCallsReturnThroughEveryLevel) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    Fresh(loop);
    Place(m, 0x00, {0x8000, 0x0010, 0x8100});          // CALL A; RET
    Place(m, 0x10, {0x8000, 0x0020, 0x8100});          // A: CALL B; RET
    Place(m, 0x20, {0x1210, 0x0007, 0x8100});          // B: LAD GR1,7; RET
    EXPECT_EQ(loop.run(m), 0);
    EXPECT_EQ(Out(), NormalEnd(loop));
    EXPECT_EQ(m.GR[1], 7);
    EXPECT_EQ(m.CallDepth, 0);
    EXPECT_EQ(m.SP, 0xFFFF);
    EXPECT_EQ(m.ExeKazu[2], 1);
    EXPECT_EQ(m.ExeKazu[0x12], 1);
    EXPECT_EQ(m.StackArea[1], 2);     // return addresses stay in their slots
    EXPECT_EQ(m.StackArea[2], 0x12);
  }
}

TEST_F(Comet2Limits, CallsDeeperThanFiveHundredLevelsOverflowTheStack) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    Fresh(loop);
    Place(m, 0, {0x8000, 0x0000});  // calls itself
    EXPECT_EQ(loop.run(m), 0);
    EXPECT_EQ(m.ExeKazu[0], 501);
    EXPECT_EQ(m.CallDepth, 501);
    EXPECT_EQ(m.SP, 0xFE0A);
    EXPECT_EQ(m.StackArea[500], 2);
    EXPECT_EQ(m.StackArea[501], 0);
    EXPECT_NE(Out().find(mtest::U("#0=Dec0番地の実行で発生。--> 終了\n")), std::string::npos);
  }
}

TEST_F(Comet2Limits, CountsStartAtZeroInTheWideLoopAndAddUpInTheOthers) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    Fresh(loop);
    // Three rounds of a loop: LAD GR1,3; SUBA GR1,GR2; JNZ 2; RET
    Place(m, 0, {0x1210, 0x0003, 0x2512, 0x6200, 0x0002, 0x8100});
    m.GR[2] = 1;
    m.MaxExeKazu = 9;
    loop.run(m);
    EXPECT_EQ(m.ExeKazu[0], 1);
    EXPECT_EQ(m.ExeKazu[2], 3);
    EXPECT_EQ(m.ExeKazu[3], 3);
    EXPECT_EQ(m.ExeKazu[4], 0);  // an address word is never counted
    EXPECT_EQ(m.ExeKazu[5], 1);

    loop.run(m);
    const int runs = loop.engine == mtest::kNW ? 1 : 2;
    EXPECT_EQ(m.ExeKazu[2], 3 * runs);
    EXPECT_EQ(m.MaxExeKazu, loop.engine == mtest::kNW ? 0 : 9);
  }
}

// A program that never ends passes 2^31 executions of an address in well under a
// minute; the count goes on counting, and says so in the store warning.
TEST_F(Comet2Limits, AnExecutionCountGoesOnPastTwoToTheThirtyFirst) {
  const long long starts[] = {INT32_MAX, UINT32_MAX, 99999999999LL};
  for (const Loop& loop : kLoops) {
    if (loop.engine == mtest::kNW) continue;  // the wide loop starts its counts at 0
    SCOPED_TRACE(loop.name);
    for (long long start : starts) {
      Fresh(loop);
      m.Mry[0] = 0x8100;
      m.ExeKazu[0] = start;
      EXPECT_EQ(loop.run(m), 0);
      EXPECT_EQ(m.ExeKazu[0], start + 1);
      EXPECT_EQ(SetMaxExeKazu(m), start + 1);
    }
  }
  // The store warning names the execution it happened at.
  Fresh(kLoops[mtest::kNA]);
  m.LangFlag = 1;
  Place(m, 0, {0x1110, 0x0100, 0x8100});  // ST GR1,#0100 beyond the reserved area
  m.ExeKazu[0] = INT32_MAX;
  Run3NA(m);
  EXPECT_NE(Out().find("is done at the 2147483648th execution. "), std::string::npos) << Out();
}

TEST_F(Comet2Limits, AProgramThatStartsWithRetEndsAtOnce) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    Fresh(loop);
    m.Mry[0] = 0x8100;
    EXPECT_EQ(loop.run(m), 0);
    EXPECT_EQ(m.ExeKazu[0], 1);
    EXPECT_EQ(m.PR, 0);
    EXPECT_EQ(Out(), NormalEnd(loop));
  }
}

}  // namespace
