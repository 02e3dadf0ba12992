// Fixtures of the operand-core and dispatcher tests: lines put where each engine keeps
// them (the records of NW, WP, NA and AP, the NH rows of TCorrectScode), a member run
// with the console captured, and the line read back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "../EngineKit.h"
#include "checks/OperandCores.h"

namespace coretest {

// NW stands for NaW and NWW, which share every member.
using namespace enginekit::columns;
using namespace enginekit::texts;

// The line under test: "line 5" / "5 行目" in the messages.
inline constexpr int kLine = 4;
// The message heads of the line under test, for building expected texts.
inline const std::string kEE = "Error : line 5: ";
inline const std::string kJE = "エラー： 5 行目： ";

using Ops = std::array<std::string, 4>;

// Operands 1 to 4 (CP932, each with the comma that followed it) of line `line`.
inline void PutOps(int e, int line, const Ops& ops, const std::string& opcode = "") {
  if (Wide(e)) {
    auto& v = BasicDataP->vecSrcW;
    if (v.size() < static_cast<size_t>(line) + 2) v.resize(static_cast<size_t>(line) + 2);
    SrcDataW& ln = v[static_cast<size_t>(line)];
    enginekit::PutRecordOps(ln, ops, Heap(e), &MbStrToWStr);
    ln.OpStr = MbStrToWStr(opcode);
  } else if (e != kNH) {
    auto& v = BasicDataP->vecSrcA;
    if (v.size() < static_cast<size_t>(line) + 2) v.resize(static_cast<size_t>(line) + 2);
    SrcDataA& ln = v[static_cast<size_t>(line)];
    enginekit::PutRecordOps(ln, ops, Heap(e), &Same);
    ln.OpStr = opcode;
  } else {
    enginekit::PutNhOps(line, ops, opcode);
  }
}

// What a line holds after a check.
using LineOut = enginekit::LineOut<4>;
inline LineOut GetLine(int e, int line = kLine) { return enginekit::GetLine<4>(e, line); }

// The address operand check of engine e on operand n of the line under test.
inline int RunAdr(int e, int n) {
  switch (e) {
    case kNW: return CkAdrOperandNW(kLine, n);
    case kWP: return CkAdrOperandNWPCS(kLine, n);
    case kNA: return CkAdrOperandNA(kLine, n);
    case kAP: return CkAdrOperandAPCS(kLine, n);
    default: return CkAdrOperandN(kLine, n);
  }
}

// The words of a line before a check.
inline void SetWords(int e, int first, int second, int words, int line = kLine) {
  if (Wide(e)) {
    SrcDataW& ln = BasicDataP->vecSrcW[static_cast<size_t>(line)];
    ln.FirstWord = first;
    ln.SecondWord = second;
    ln.word_kazu = words;
  } else if (e != kNH) {
    SrcDataA& ln = BasicDataP->vecSrcA[static_cast<size_t>(line)];
    ln.FirstWord = first;
    ln.SecondWord = second;
    ln.word_kazu = words;
  } else {
    CorrectScodeP->FirstWordN[line] = first;
    CorrectScodeP->SecondWordN[line] = second;
    CorrectScodeP->word_kazu[line] = words;
  }
}

// An expected value per engine; All/Each when the engines agree.
using Texts = std::array<std::string, kEngs>;
inline Texts All(const std::string& s) { return Texts{s, s, s, s, s}; }
// Wide engines one text, narrow engines another.
inline Texts WN(const std::string& w, const std::string& n) { return Texts{w, w, n, n, n}; }

}  // namespace coretest
