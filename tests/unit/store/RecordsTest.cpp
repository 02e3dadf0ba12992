#include <gtest/gtest.h>

#include <string>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/Records.h"
#include "store/TextHelpers.h"
#include "StoreTestUtil.h"

namespace {

template <class Rec>
void ExpectFourEmptyBuffersOf(const Rec& r, size_t n) {
  for (const auto* buf : {&r.Oprnd1ChHP, &r.Oprnd2ChHP, &r.Oprnd3ChHP, &r.Oprnd4ChHP}) {
    ASSERT_EQ(buf->size(), n);
    if (n > 0) {
      EXPECT_EQ((*buf)[0], 0);
    }
  }
}

}  // namespace

TEST(Records, FreshLineRecordsHaveFourEmptyBuffersOf25AndNoOperandCopy) {
  SrcDataW w;
  ExpectFourEmptyBuffersOf(w, 25);
  EXPECT_TRUE(w.OprndComChHP.empty());
  EXPECT_EQ(w.OprndComChH[0], L'\0');
  EXPECT_EQ(w.Oprnd4ChH[0], L'\0');
  SrcDataA a;
  ExpectFourEmptyBuffersOf(a, 25);
  EXPECT_TRUE(a.OprndComChHP.empty());
}

TEST(Records, AllocatorsReplaceTheBufferOrReleaseItForZero) {
  SrcDataW w;
  EXPECT_EQ(w.NewOprnd2ChHP(0, L"here"), 0);
  EXPECT_TRUE(w.Oprnd2ChHP.empty());
  EXPECT_EQ(w.NewOprnd3ChHP(40, L"here"), 40);
  EXPECT_EQ(w.Oprnd3ChHP.size(), 40u);
  EXPECT_EQ(w.Oprnd3ChHP[0], L'\0');

  EXPECT_EQ(w.NewOprndComChHP(L"here"), 0);
  EXPECT_EQ(w.OprndComChHP.size(), 25u);
  w.OprndComChHP[0] = L'X';
  w.OprndComLen = 10;
  EXPECT_EQ(w.NewOprndComChHP(L"here"), 0);
  EXPECT_EQ(w.OprndComChHP.size(), 35u);
  EXPECT_EQ(w.OprndComChHP[0], L'\0');

  SrcDataA a;
  EXPECT_EQ(a.NewOprnd1ChHP(7, "here"), 7);
  EXPECT_EQ(a.Oprnd1ChHP.size(), 7u);
}

TEST(Records, AbAdrAtStartIsReturnedEvenWhenNegative) {
  PrgDataW w;
  w.AbAdrAtStart = -3;
  PrgDataA a;
  a.AbAdrAtStart = 12;
  plat::ConCapture cap;
  EXPECT_EQ(a.GetAbAdrAtStart(), 12);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(w.GetAbAdrAtStart(), -3);
  EXPECT_EQ(cap.Text(), "Prg. Error: -3=AbAdrAtStart < 0\n");
}

TEST(Records, ConstItemClearEmptiesEverything) {
  ConstItemA c;
  c.Text = "'AB'";
  c.TextW = L"'AB'";
  c.WordKazu = 2;
  c.vecCharWord.push_back({65, 10});
  c.DataTypeStrFlag = "CharConst";
  ConstItemA copy;
  copy = c;
  copy = copy;
  EXPECT_EQ(copy.Text, "'AB'");
  EXPECT_EQ(copy.vecCharWord.size(), 1u);
  c.Clear();
  EXPECT_TRUE(c.Text.empty());
  EXPECT_TRUE(c.TextW.empty());
  EXPECT_EQ(c.WordKazu, 0);
  EXPECT_TRUE(c.vecCharWord.empty());
  EXPECT_TRUE(c.DataTypeStrFlag.empty());
}

// Lines 0..5 form one program (END at 5); each line is a case of the sizing pass.
class SizingPass : public storetest::StoreTest {
 protected:
  struct Case {
    const char* op;
    const char* oprndCom;
    bool heapCopyFilled;
    bool resized;
  };
  static constexpr Case kCases[] = {
      {"LD", "GR1,DATA", true, true},  // an ordinary instruction: sized to RestStr + 25
      {"", "GR1,DATA", true, false},   // no opcode
      {"DC", "3,4,5", true, false},    // DC lines are cut elsewhere
      {"LD", "", true, false},         // no operand text
      {"LD", "GR1,DATA", false, false},  // heap copy holds the empty text
  };

  template <class Line, class Prg, class Conv>
  void Build(std::vector<Line>& lines, std::vector<Prg>& prgs, Conv conv) {
    for (const Case& c : kCases) {
      Line l;
      l.OpStr = conv(c.op);
      l.OprndComStr = conv(c.oprndCom);
      l.RestStr = conv("LD      GR1,DATA ; twenty-six chars");
      l.OprndComLen = l.OprndComStr.size();
      l.NewOprndComChHP(conv("test"));
      if (c.heapCopyFilled) l.OprndComChHP[0] = 'G';
      lines.push_back(l);
    }
    Line end;  // the END line is outside the range
    end.OpStr = conv("LD");
    end.OprndComStr = conv("X");
    end.RestStr = conv("END X");
    end.NewOprndComChHP(conv("test"));
    end.OprndComChHP[0] = 'X';
    lines.push_back(end);
    Prg p;
    p.StartLine = 0;
    p.EndLine = static_cast<int>(lines.size()) - 1;
    prgs.push_back(p);
  }

  template <class Line>
  void Expect(const std::vector<Line>& lines) {
    for (size_t i = 0; i < std::size(kCases); ++i) {
      size_t want = kCases[i].resized ? lines[i].RestStr.size() + 25 : 25;
      ExpectFourEmptyBuffersOf(lines[i], want);
    }
    ExpectFourEmptyBuffersOf(lines.back(), 25);
  }
};

TEST_F(SizingPass, AP) {
  Build(BasicDataP->vecSrcA, BasicDataP->vecPrgA, [](const char* s) { return std::string(s); });
  EXPECT_EQ(NewOprndChHPOfPrgAP(0), 0);
  Expect(BasicDataP->vecSrcA);
}

TEST_F(SizingPass, WP) {
  Build(BasicDataP->vecSrcW, BasicDataP->vecPrgW, [](const char* s) { return MbStrToWStr(s); });
  EXPECT_EQ(NewOprndChHPOfPrgWP(0), 0);
  Expect(BasicDataP->vecSrcW);
}

TEST_F(SizingPass, CopyOfOperandTextToWorkTextStopsBeforeTheEndLine) {
  auto& v = BasicDataP->vecSrcW;
  for (const wchar_t* t : {L"A", L"B", L"C"}) {
    SrcDataW l;
    l.WorkStr = L"work";
    l.OprndComStr = t;
    v.push_back(l);
  }
  PrgDataW empty;
  empty.StartLine = 1;
  empty.EndLine = 1;
  PrgDataW whole;
  whole.StartLine = 0;
  whole.EndLine = 2;
  BasicDataP->vecPrgW = {empty, whole};
  CopyOprndComToWorkTextW(0);
  EXPECT_EQ(v[1].WorkStr, L"work");
  CopyOprndComToWorkTextW(1);
  EXPECT_EQ(v[0].WorkStr, L"A");
  EXPECT_EQ(v[1].WorkStr, L"B");
  EXPECT_EQ(v[2].WorkStr, L"work");
}
