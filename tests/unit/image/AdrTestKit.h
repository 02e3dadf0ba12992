// Fixtures of the address-operand and address-pass tests: a small file of programs
// written once (CP932 text) and put where each engine keeps its lines (the wide records
// of NW and WP, the narrow ones of NA and AP, each with its own operand storage), the
// members run with the console captured, and the records read back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../EngineKit.h"
#include "image/AdrPass.h"
#include "image/AdrPassCalls.h"
#include "image/AdrResolve.h"
#include "image/Passes.h"

namespace adrtest {

// The engines with line records, the first four columns; NW stands for NaW and NWW,
// which share every member.
using enginekit::kAP;
using enginekit::kNA;
using enginekit::kNW;
using enginekit::kWP;
inline constexpr int kEngs = enginekit::kNH;
using enginekit::EngName;
using enginekit::Heap;
using enginekit::Wide;
using namespace enginekit::texts;

// One source line as line analysis and the operand checks leave it.
struct Src {
  const char* label = "";
  const char* op = "";
  const char* op1 = "";
  const char* op2 = "";
  int words = 0;
  int first = 0;
  int ab = 0;  // the absolute address an earlier run gave it
};
struct Prg {
  const char* name;
  int start;
  int end;
  int ab;
};

// Line i of the file as line analysis and the operand checks leave it: its program is
// the last that spans it, its relative address counted from that program's start.
template <class Line>
void Fill(Line& ln, const Src& s, int i, const std::vector<Prg>& prgs, bool heap) {
  using enginekit::As;
  using Str = typename Line::Str;
  for (size_t p = 0; p < prgs.size(); ++p) {
    if (prgs[p].start <= i && i <= prgs[p].end) {
      ln.PrgIndex = static_cast<int>(p);
      ln.RelAdr = s.ab - prgs[p].ab;
    }
  }
  ln.LabelStr = As<Line>(s.label);
  ln.OpStr = As<Line>(s.op);
  ln.word_kazu = s.words;
  ln.FirstWord = s.first;
  ln.AbAdr = s.ab;
  const Str o1 = As<Line>(s.op1);
  const Str o2 = As<Line>(s.op2);
  Str field = o1;
  if (!o2.empty()) field += As<Line>(",") + o2;
  if (heap) {
    ln.OprndComChHP = field;
    ln.Oprnd1ChHP = o1;
    ln.Oprnd2ChHP = o2;
    ln.Oprnd1Str = o1;
    ln.Oprnd2Str = o2;
  } else {
    ln.OprndComChH = field;
    ln.Oprnd1ChH = o1;
    ln.Oprnd2ChH = o2;
  }
}

inline void Load(int e, const std::vector<Src>& src, const std::vector<Prg>& prgs) {
  const enginekit::LoadHow how = enginekit::OfWidth(Wide(e));
  enginekit::LoadLines(src, how, [&](auto& ln, const Src& s, int i) { Fill(ln, s, i, prgs, Heap(e)); });
  std::vector<enginekit::PrgIn> recs;
  for (const Prg& p : prgs) recs.push_back({.start = p.start, .end = p.end, .name = p.name, .ab = p.ab});
  enginekit::LoadPrgs(recs, how);
}

// What a line holds after a member ran, in one shape for every engine (texts CP932).
struct WordOut {
  int word, rel, ab, line;
  std::string text;
};
struct LitOut {
  std::string text;
  std::string kind;
  int words = 0, value = 0, rel = 0, ab = 0;
  std::vector<int> charAbs;
};
struct LineOut {
  int rel = 0, ab = 0, first = 0, second = 0;
  bool inUse = false;
  std::vector<WordOut> words;
  std::vector<LitOut> lits;
};

template <class Line>
LineOut Read(const Line& ln) {
  LineOut o;
  o.rel = ln.RelAdr;
  o.ab = ln.AbAdr;
  o.first = ln.FirstWord;
  o.second = ln.SecondWord;
  o.inUse = ln.LabelInUse;
  for (const WordRec& w : ln.vecWord) o.words.push_back({w.Word, w.RelAdr, w.AbAdr, w.Line, w.Text});
  for (const auto& l : ln.vecLiteral) {
    LitOut lo;
    if constexpr (std::is_same_v<Line, SrcDataW>) {
      lo.text = WCsToMbStr(l.Text);
      lo.kind = l.KindStr;
    } else {
      lo.text = l.Text;
      lo.kind = l.DataTypeStrFlag;
    }
    lo.words = l.WordKazu;
    lo.value = l.Value;
    lo.rel = l.RelAdr;
    lo.ab = l.AbAdr;
    for (const CharWordItem& c : l.vecCharWord) lo.charAbs.push_back(c.AbAdr);
    o.lits.push_back(lo);
  }
  return o;
}

inline LineOut LineOf(int e, int i) {
  return Wide(e) ? Read(BasicDataP->vecSrcW.at(static_cast<size_t>(i)))
                 : Read(BasicDataP->vecSrcA.at(static_cast<size_t>(i)));
}

struct PrgOut {
  int size, lite, last, start;
  bool called;
};
inline PrgOut PrgOf(int e, int p) {
  if (Wide(e)) {
    const PrgDataW& r = BasicDataP->vecPrgW.at(static_cast<size_t>(p));
    return {r.PrgSize, r.LiteAbAdr, r.LastAbAdr, r.AbAdrAtStart, r.IsCalled};
  }
  const PrgDataA& r = BasicDataP->vecPrgA.at(static_cast<size_t>(p));
  return {r.PrgSize, r.LiteAbAdr, r.LastAbAdr, r.AbAdrAtStart, r.IsCalled};
}

// Sets a field of line i in whichever store engine e uses.
template <class F>
void EditLine(int e, int i, F&& f) {
  if (Wide(e)) {
    f(BasicDataP->vecSrcW.at(static_cast<size_t>(i)));
  } else {
    f(BasicDataP->vecSrcA.at(static_cast<size_t>(i)));
  }
}

// The directive checks (constant texts, START, IN/OUT, RPUSH/RPOP) may still be
// stand-ins in this tree; cases that rely on their work run only when they are real.
inline bool DirectivesReal() {
  TCorrectScode& cs = *CorrectScodeP;
  const int errors = cs.ErrorKazu;
  const bool real = HexStrToIntG(cs, L"#00FF", 0, 0) == 255;
  cs.ErrorKazu = errors;
  return real;
}

using Texts = std::array<const char*, kEngs>;
inline Texts All(const char* s) { return Texts{s, s, s, s}; }

}  // namespace adrtest
