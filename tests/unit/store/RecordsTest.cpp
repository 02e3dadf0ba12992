#include <gtest/gtest.h>

#include <string>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/Records.h"
#include "store/TextHelpers.h"
#include "StoreTestUtil.h"

TEST(Records, FreshLineRecordsHoldOnlyEmptyTexts) {
  SrcDataW w;
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(w.OprndChHP(k).empty());
    EXPECT_TRUE(w.OprndChH(k).empty());
  }
  EXPECT_TRUE(w.OprndComChHP.empty());
  EXPECT_EQ(w.OprndComChH.c_str()[0], L'\0');
  SrcDataA a;
  EXPECT_TRUE(a.Oprnd4ChHP.empty());
  EXPECT_EQ(a.OprndComLen, 0u);
}

// The words a list grows by are zero with no note, even in a block the pool hands out
// again after a list of written words gave it back.
TEST(Records, NewWordRecordsAreZeroOnAReusedBlock) {
  {
    WordList old(3);
    for (WordRec& w : old) {
      w.Word = 0x1234;
      w.RelAdr = 7;
      w.AbAdr = 9;
      w.Line = 11;
      w.Text = CompactStr<char>("NOP");
    }
  }
  WordList words;
  words.resize(3);
  words.emplace_back();
  for (const WordRec& w : words) {
    EXPECT_EQ(w.Word, 0);
    EXPECT_EQ(w.RelAdr, 0);
    EXPECT_EQ(w.AbAdr, 0);
    EXPECT_EQ(w.Line, 0);
    EXPECT_TRUE(w.Text.empty());
  }
}

// A record's cost follows its text: a file of 200,000 short lines must fit in a
// few tens of megabytes on both builds.
TEST(Records, AnEmptyLineRecordStaysSmall) {
  EXPECT_LE(sizeof(SrcDataW), 400u);
  EXPECT_LE(sizeof(SrcDataA), 400u);
}

// The literal and DC lists live behind one pointer: a copy of a record is a record of
// its own, and storing an empty list over a full one empties it.
TEST(Records, CopiesOfALineOwnTheirLists) {
  auto lit = [](const wchar_t* text) {
    LiteralItemW it;
    it.Text = text;
    return it;
  };
  auto texts = [](const SrcDataW& l) {
    std::wstring s;
    for (const LiteralItemW& it : l.vecLiteral) s += it.Text + L"|";
    return s;
  };
  struct Case {
    const char* what;
    void (*make)(SrcDataW& full, SrcDataW& other);
    const wchar_t* full;
    const wchar_t* other;
  } cases[] = {
      {"copy made, then changed",
       [](SrcDataW& full, SrcDataW& other) {
         other = full;
         other.vecLiteral[0].Text = L"=9";
         other.vecLiteral.push_back(LiteralItemW());
       },
       L"=1|=2|", L"=9|=2||"},
      {"copy constructed, then cleared",
       [](SrcDataW& full, SrcDataW& other) {
         SrcDataW copy(full);
         copy.vecLiteral.clear();
         other = copy;
       },
       L"=1|=2|", L""},
      {"empty stored over full", [](SrcDataW& full, SrcDataW& other) { full = other; }, L"", L""},
      {"moved", [](SrcDataW& full, SrcDataW& other) { other = std::move(full); full = SrcDataW(); }, L"", L"=1|=2|"},
      {"moved over a list of its own",
       [](SrcDataW& full, SrcDataW& other) {
         other = full;
         other.vecLiteral[1].Text = L"=8";
         other = std::move(full);
         full = SrcDataW();
       },
       L"", L"=1|=2|"},
  };
  for (const Case& c : cases) {
    SrcDataW full, other;
    full.vecLiteral.push_back(lit(L"=1"));
    full.vecLiteral.push_back(lit(L"=2"));
    c.make(full, other);
    EXPECT_EQ(texts(full), c.full) << c.what;
    EXPECT_EQ(texts(other), c.other) << c.what;
    EXPECT_EQ(full.vecLiteral.empty(), texts(full).empty()) << c.what;
    EXPECT_TRUE(other.vecOprndAtDC.empty()) << c.what;
  }
}

TEST(Records, AllocatorsEmptyTheBufferAndAnswerTheRoomAsked) {
  SrcDataW w;
  w.Oprnd2ChHP = L"old";
  EXPECT_EQ(w.NewOprnd2ChHP(0, L"here"), 0);
  EXPECT_TRUE(w.Oprnd2ChHP.empty());
  w.Oprnd3ChHP = L"old";
  EXPECT_EQ(w.NewOprnd3ChHP(40, L"here"), 40);
  EXPECT_TRUE(w.Oprnd3ChHP.empty());

  w.OprndComChHP = L"X";
  w.OprndComLen = 10;
  EXPECT_EQ(w.NewOprndComChHP(L"here"), 0);
  EXPECT_TRUE(w.OprndComChHP.empty());

  SrcDataA a;
  a.Oprnd1ChHP = "old";
  EXPECT_EQ(a.NewOprnd1ChHP(7, "here"), 7);
  EXPECT_TRUE(a.Oprnd1ChHP.empty());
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

// The cases make one program, each a line of it, the END line after them; each line is
// a case of the sizing pass.
struct SizingCase {
  const char* op;
  const char* oprndCom;
  bool heapCopyFilled;
  bool resized;
  uint8_t opNr = 0;  // the opcode's number, as the opcode check leaves it
};

class SizingPass : public storetest::StoreTest {
 protected:
  using Case = SizingCase;
  static constexpr Case kCases[] = {
      {"LD", "GR1,DATA", true, true},  // an ordinary instruction: sized to RestStr + 25
      {"", "GR1,DATA", true, false},   // no opcode
      {"DC", "3,4,5", true, false},    // DC lines are cut elsewhere
      {"LD", "", true, false},         // no operand text
      {"LD", "GR1,DATA", false, false},  // heap copy holds the empty text
      {"DC", "3,4,5", true, false, kOpNrDC},  // known by its number too
      {"DS", "3", true, true, kOpNrDS},       // the other number of a data line is sized
      {"LD", "GR1,DATA", true, true, 1},
  };

  template <class Line, class A, class Prg, class Conv>
  void Build(std::vector<Line, A>& lines, std::vector<Prg>& prgs, Conv conv) {
    for (const Case& c : kCases) {
      Line l;
      l.OpStr = conv(c.op);
      l.OpNr = c.opNr;
      l.OprndComStr = conv(c.oprndCom);
      l.RestStr = conv("LD      GR1,DATA ; twenty-six chars");
      l.OprndComLen = l.OprndComStr.size();
      if (c.heapCopyFilled) l.OprndComChHP = conv("GR1,DATA");
      for (int k = 1; k <= 4; ++k) l.OprndChHP(k) = conv("old");
      lines.push_back(l);
    }
    Line end;  // the END line is outside the range
    end.OpStr = conv("LD");
    end.OprndComStr = conv("X");
    end.RestStr = conv("END X");
    end.OprndComChHP = conv("X");
    for (int k = 1; k <= 4; ++k) end.OprndChHP(k) = conv("old");
    lines.push_back(end);
    Prg p;
    p.StartLine = 0;
    p.EndLine = static_cast<int>(lines.size()) - 1;
    prgs.push_back(p);
  }

  // A line the pass sizes has four fresh (empty) buffers; any other keeps its own.
  template <class Line, class A>
  void Expect(std::vector<Line, A>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      bool resized = i < std::size(kCases) && kCases[i].resized;
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(lines[i].OprndChHP(k).size(), resized ? 0u : 3u) << i;
    }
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
