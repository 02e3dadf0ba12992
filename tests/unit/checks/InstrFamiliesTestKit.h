// Fixtures of the instruction-family tests: one line put where each engine keeps it
// (the records of NW, WP, NA and AP, the NH rows), its member run with the console
// captured, and the line read back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "OperandCoresTestKit.h"
#include "checks/InstrFamilies.h"

namespace instrtest {

// The members under test: NW serves NaW and NWW.
using namespace enginekit::columns;
using namespace enginekit::texts;
using coretest::ResetAll;

// Every line under test stands at this index, after empty lines.
inline constexpr int kLine = 6;

// The operands (CP932 text, each with the comma that followed it in the source), the
// opcode and the word count line analysis left.
struct LineIn {
  LineIn(std::array<std::string, 4> o, std::string op = "", int preset = 0)
      : ops(std::move(o)), opcode(std::move(op)), wordsPreset(preset) {}
  std::array<std::string, 4> ops;
  std::string opcode;
  int wordsPreset;
};

struct LineOut {
  std::array<std::string, 4> ops;  // CP932
  int first = 0;
  int second = 0;
  int words = 0;
  int count = 0;
};

template <class Line, class Str>
void FillRecord(Line& ln, const LineIn& in, bool heap, Str (*conv)(std::string)) {
  Str field;
  for (int k = 1; k <= 4; ++k) {
    Str s = conv(in.ops[k - 1]);
    field += s;
    if (heap) {
      ln.OprndChHP(k) = s;
    } else {
      ln.OprndChH(k) = s;
    }
  }
  if (heap) {
    ln.OprndComChHP = field;
    ln.Oprnd1Str = conv(in.ops[0]);
    ln.Oprnd2Str = conv(in.ops[1]);
    ln.Oprnd3Str = conv(in.ops[2]);
    ln.Oprnd4Str = conv(in.ops[3]);
  } else {
    ln.OprndComChH = field;
  }
  ln.OpStr = conv(in.opcode);
  ln.word_kazu = in.wordsPreset;
  ln.FirstWord = 0x7777;  // every member rebuilds or keeps it as the table says
}

inline void PutLine(int e, const LineIn& in) {
  if (e == kNW || e == kWP) {
    BasicDataP->vecSrcW.resize(kLine + 2);
    FillRecord(BasicDataP->vecSrcW[kLine], in, e == kWP, &MbStrToWStr);
  } else if (e == kNA || e == kAP) {
    BasicDataP->vecSrcA.resize(kLine + 2);
    FillRecord(BasicDataP->vecSrcA[kLine], in, e == kAP, &Same);
  } else {
    TCorrectScode& cs = *CorrectScodeP;
    std::string field;
    for (int k = 1; k <= 4; ++k) {
      snprintf(cs.OprndChH[kLine][k], sizeof cs.OprndChH[kLine][k], "%s", in.ops[k - 1].c_str());
      field += in.ops[k - 1];
    }
    snprintf(cs.OprndChH[kLine][0], sizeof cs.OprndChH[kLine][0], "%s", field.c_str());
    snprintf(cs.OpChH[kLine], sizeof cs.OpChH[kLine], "%s", in.opcode.c_str());
    cs.word_kazu[kLine] = in.wordsPreset;
    cs.FirstWordN[kLine] = 0x7777;
  }
}

template <class Line, class Str>
LineOut ReadRecord(Line& ln, bool heap, std::string (*conv)(Str)) {
  LineOut out;
  for (int k = 1; k <= 4; ++k) out.ops[k - 1] = conv(heap ? ln.OprndChHP(k).str() : ln.OprndChH(k).str());
  out.first = ln.FirstWord;
  out.second = ln.SecondWord;
  out.words = ln.word_kazu;
  out.count = ln.OprndKazu;
  return out;
}

inline LineOut GetLine(int e) {
  if (e == kNW || e == kWP) return ReadRecord(BasicDataP->vecSrcW[kLine], e == kWP, &WCsToMbStr);
  if (e == kNA || e == kAP) return ReadRecord(BasicDataP->vecSrcA[kLine], e == kAP, &Same);
  TCorrectScode& cs = *CorrectScodeP;
  LineOut out;
  for (int k = 1; k <= 4; ++k) out.ops[k - 1] = cs.OprndChH[kLine][k];
  out.first = cs.FirstWordN[kLine];
  out.second = cs.SecondWordN[kLine];
  out.words = cs.word_kazu[kLine];
  out.count = cs.OprndKazuN[kLine];
  return out;
}

// One member of each engine.
using Member = int (*)(int);
using Members = std::array<Member, kEngs>;

// Runs the member of engine e on the line; the console text (UTF-8) and the result.
inline std::string RunCaptured(Member fn, int& result) {
  plat::ConCapture cap;
  result = fn(kLine);
  plat::ConFlush();
  return cap.Text();
}

// An expected text per engine; All() when every engine prints the same.
using Texts = std::array<const char*, kEngs>;
inline Texts All(const char* s) { return Texts{s, s, s, s, s}; }

// "line 7" / "7 行目" of the line under test, for building expected texts.
inline constexpr const char* kEE = "Error : line 7: ";
inline constexpr const char* kEW = "Warning : line 7: ";

using Ops = std::array<const char*, 4>;

// One row of a family's table, run against every engine's member. Text and numbers
// per engine (Each/All where the engines agree); opsAfter: the operands as the member
// leaves them (nullptr: not looked at); second, count: -1 not looked at.
struct Case {
  const char* name;
  const Members* fn;
  int lang;  // 0 Japanese, 1 English
  LineIn in;
  Texts text;
  Ints result;
  Ints first;
  Ints words;
  Ints errors;
  Ints warnings = Each(0);
  Ops opsAfter = {nullptr, nullptr, nullptr, nullptr};
  int priorErrors = 0;
  int second = -1;
  int count = -1;
};

inline void RunCase(const Case& c) {
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
    ResetAll(c.lang);
    PutLine(e, c.in);
    CorrectScodeP->ErrorKazu = c.priorErrors;
    int result = 0;
    std::string text = RunCaptured((*c.fn)[e], result);
    EXPECT_EQ(text, U8(c.text[e]));
    EXPECT_EQ(result, c.result[e]);
    LineOut out = GetLine(e);
    EXPECT_EQ(out.first, c.first[e]) << std::hex << out.first;
    EXPECT_EQ(out.words, c.words[e]);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
    EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings[e]);
    for (int k = 0; k < 4; ++k) {
      if (c.opsAfter[k] != nullptr) {
        EXPECT_EQ(out.ops[k], c.opsAfter[k]) << "operand " << k + 1;
      }
    }
    if (c.second >= 0) {
      EXPECT_EQ(out.second, c.second);
    }
    if (c.count >= 0) {
      EXPECT_EQ(out.count, c.count);
    }
  }
}

}  // namespace instrtest
