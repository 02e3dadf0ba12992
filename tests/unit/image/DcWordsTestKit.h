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

template <class Line, class Item, class Conv>
void FillLine(Line& ln, const Src& s, int prg, int rel, int ab, Conv conv) {
  ln.LabelStr = conv(s.label);
  ln.OpStr = conv(s.op);
  ln.PrgIndex = prg;
  ln.RelAdr = rel;
  ln.AbAdr = ab;
  for (const std::string& c : s.consts) {
    Item it;
    it.Text = conv(c);
    ln.vecOprndAtDC.push_back(it);
  }
  ln.Oprnd1ChH = conv(s.oprnd1);
  ln.Oprnd1ChHP = conv(s.oprnd1);
}

// Puts the programs into the store of the engine, one after the other.
inline void PutFile(const Eng& e, const std::vector<Prg>& prgs) {
  int line = 0;
  for (size_t p = 0; p < prgs.size(); ++p) {
    const Prg& pr = prgs[p];
    const int start = line;
    for (size_t i = 0; i < pr.lines.size(); ++i) {
      const int rel = i < pr.adr.size() ? pr.adr[i] : 0;
      if (e.wide) {
        BasicDataP->vecSrcW.emplace_back();
        FillLine<SrcDataW, ConstItemW>(BasicDataP->vecSrcW.back(), pr.lines[i], static_cast<int>(p), rel,
                                       pr.abStart + rel, &MbStrToWStr);
      } else {
        BasicDataP->vecSrcA.emplace_back();
        FillLine<SrcDataA, ConstItemA>(BasicDataP->vecSrcA.back(), pr.lines[i], static_cast<int>(p), rel,
                                       pr.abStart + rel, &Same);
      }
      ++line;
    }
    if (e.wide) {
      PrgDataW rec;
      rec.PrgName = MbStrToWStr(pr.name);
      rec.AbAdrAtStart = pr.abStart;
      rec.StartLine = start;
      rec.EndLine = line - 1;
      BasicDataP->vecPrgW.push_back(rec);
    } else {
      PrgDataA rec;
      rec.PrgName = pr.name;
      rec.AbAdrAtStart = pr.abStart;
      rec.StartLine = start;
      rec.EndLine = line - 1;
      BasicDataP->vecPrgA.push_back(rec);
    }
  }
  BasicDataP->SetPrgKazuInFile(static_cast<int>(prgs.size()));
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
