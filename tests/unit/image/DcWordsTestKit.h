// Fixtures of the DC, DS and literal word tests: a small file of programs put into the
// line store of each engine (wide records for NWW, NaW and WP, narrow ones for AP and
// NA), the member run with the console captured, and the records read back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace dcwtest {

// Every engine with line records, in the order of the expectation columns.
using Eng = enginekit::RecordEng;
inline constexpr const auto& kEngs = enginekit::kRecordEngs;
using namespace enginekit::texts;

// One source line: label, opcode, the DC constants (CP932) or the first operand.
struct Src {
  std::string label;
  std::string op;
  std::vector<std::string> consts = {};
  std::string oprnd1 = "";
};

// Program of lines [start, end] (END line included) at `abStart`; line addresses are
// given as the address pass would leave them: `adr` per line, relative from START.
struct Prg {
  std::string name;
  int abStart;
  std::vector<Src> lines;
  std::vector<int> adr;  // relative address of each line but END
};

// A line of program p (at `abStart`), at relative address `rel`, as the address pass
// leaves it.
template <class Line>
void FillLine(Line& ln, const Src& s, int p, int rel, int abStart) {
  using enginekit::As;
  ln.LabelStr = As<Line>(s.label);
  ln.OpStr = As<Line>(s.op);
  ln.PrgIndex = p;
  ln.RelAdr = rel;
  ln.AbAdr = abStart + rel;
  for (const std::string& c : s.consts) ln.vecOprndAtDC.emplace_back().Text = As<Line>(c);
  ln.Oprnd1ChH = As<Line>(s.oprnd1);
  ln.Oprnd1ChHP = As<Line>(s.oprnd1);
}

// Puts the programs into the store of the engine, one after the other.
inline void PutFile(const Eng& e, const std::vector<Prg>& prgs) {
  const enginekit::LoadHow how = enginekit::OfWidth(e.wide);
  std::vector<std::vector<Src>> bodies;
  for (const Prg& pr : prgs) bodies.push_back(pr.lines);
  std::vector<enginekit::PrgIn> recs = enginekit::LayPrgs(bodies, how, [&](auto& ln, const Src& s, int p, int k) {
    const std::vector<int>& adr = prgs[static_cast<size_t>(p)].adr;
    const int rel = static_cast<size_t>(k) < adr.size() ? adr[static_cast<size_t>(k)] : 0;
    FillLine(ln, s, p, rel, prgs[static_cast<size_t>(p)].abStart);
  });
  for (size_t p = 0; p < prgs.size(); ++p) {
    recs[p].name = prgs[p].name;
    recs[p].ab = prgs[p].abStart;
  }
  enginekit::LoadPrgs(recs, how);
}

// What a test reads back of one line, in CP932 for both stores.
struct LineBack {
  int words = 0;
  int count = 0;
  bool inUse = false;
  std::string oprndCom;
  std::vector<int> values;       // one per constant
  std::vector<std::string> kinds;
  std::vector<std::vector<int>> chars;
  std::vector<int> recWords;     // vecWord values
  std::vector<std::string> recTexts;
  std::vector<int> recAdr;       // vecWord absolute addresses
};

inline LineBack ReadLine(const Eng& e, int line) {
  LineBack b;
  auto fill = [&](auto& ln) {
    b.words = ln.word_kazu;
    b.count = ln.OprndKazu;
    b.inUse = ln.LabelInUse;
    for (const auto& it : ln.vecOprndAtDC) {
      b.values.push_back(it.Value);
      std::vector<int> cs;
      for (const CharWordItem& c : it.vecCharWord) cs.push_back(c.Code);
      b.chars.push_back(cs);
    }
    for (const WordRec& w : ln.vecWord) {
      b.recWords.push_back(w.Word);
      b.recTexts.push_back(w.Text);
      b.recAdr.push_back(w.AbAdr);
    }
  };
  if (e.wide) {
    SrcDataW& ln = BasicDataP->vecSrcW[static_cast<size_t>(line)];
    fill(ln);
    b.oprndCom = WCsToMbStr(ln.OprndComStr.str());
    for (const auto& it : ln.vecOprndAtDC) b.kinds.push_back(WCsToMbStr(it.DataTypeStrFlag));
  } else {
    SrcDataA& ln = BasicDataP->vecSrcA[static_cast<size_t>(line)];
    fill(ln);
    b.oprndCom = ln.OprndComStr.str();
    for (const auto& it : ln.vecOprndAtDC) b.kinds.push_back(it.DataTypeStrFlag);
  }
  return b;
}

}  // namespace dcwtest
