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

using LineOut = enginekit::LineOut<4>;

template <class Line, class Str>
void FillRecord(Line& ln, const LineIn& in, bool heap, Str (*conv)(std::string)) {
  enginekit::PutRecordOps(ln, in.ops, heap, conv);
  if (heap) enginekit::PutOprndStrs(ln, in.ops, conv);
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
    enginekit::PutNhOps(kLine, in.ops, in.opcode);
    cs.word_kazu[kLine] = in.wordsPreset;
    cs.FirstWordN[kLine] = 0x7777;
  }
}

inline LineOut GetLine(int e) { return enginekit::GetLine<4>(e, kLine); }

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
    ResetForRequest({.lang = c.lang});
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
