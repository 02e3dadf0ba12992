// Programs described once for every engine and loaded into the wide or the narrow line
// store as the address pass leaves them, for the tests of the memory image and the
// link steps.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../EngineKit.h"
#include "machine/Comet2.h"
#include "store/EngineData.h"

namespace imgtest {

using namespace enginekit::texts;

struct DcSpec {
  DcSpec(std::string k, int v, std::vector<int> c = {}) : kind(std::move(k)), value(v), chars(std::move(c)) {}
  std::string kind;
  int value;
  std::vector<int> chars;
};

struct LitSpec {
  LitSpec(int v, std::vector<int> c = {}) : value(v), chars(std::move(c)) {}
  int value;
  std::vector<int> chars;  // a character literal: one word per character
};

struct LineSpec {
  LineSpec(std::string o, int w = 0, int f = 0, int s = 0, std::vector<int> ws = {}, std::vector<DcSpec> d = {},
           std::vector<LitSpec> l = {}, int a = 0)
      : op(std::move(o)), wk(w), first(f), second(s), words(std::move(ws)), dcs(std::move(d)), lits(std::move(l)),
        abAdr(a) {}
  std::string op;
  int wk;
  int first;
  int second;
  std::vector<int> words;  // values of vecWord
  std::vector<DcSpec> dcs;
  std::vector<LitSpec> lits;
  int abAdr;  // as a pass before left it
};

struct PrgSpec {
  PrgSpec(int s, std::vector<LineSpec> l) : start(s), lines(std::move(l)) {}
  int start;  // AbAdrAtStart
  std::vector<LineSpec> lines;  // START up to the line before END; END is added
};

template <class Ch>
std::basic_string<Ch> Text(const std::string& ascii) {
  return std::basic_string<Ch>(ascii.begin(), ascii.end());
}

template <class Line, class A, class Prg>
void Load(std::vector<Line, A>& lines, std::vector<Prg>& prgs, const std::vector<PrgSpec>& spec) {
  using Ch = typename Line::Str::value_type;
  lines.clear();
  prgs.clear();
  for (const PrgSpec& p : spec) {
    Prg rec;
    rec.AbAdrAtStart = p.start;
    rec.StartLine = static_cast<int>(lines.size());
    for (const LineSpec& s : p.lines) {
      Line l;
      l.OpStr = Text<Ch>(s.op);
      l.word_kazu = s.wk;
      l.FirstWord = s.first;
      l.SecondWord = s.second;
      l.AbAdr = s.abAdr;
      for (int w : s.words) {
        WordRec r;
        r.Word = w;
        l.vecWord.push_back(r);
      }
      for (const DcSpec& d : s.dcs) {
        typename decltype(l.vecOprndAtDC)::value_type item;
        item.DataTypeStrFlag = Text<Ch>(d.kind);
        item.Value = d.value;
        for (int c : d.chars) item.vecCharWord.push_back({c, 0});
        l.vecOprndAtDC.push_back(item);
      }
      for (const LitSpec& t : s.lits) {
        typename decltype(l.vecLiteral)::value_type item;
        item.Value = t.value;
        for (int c : t.chars) item.vecCharWord.push_back({c, 0});
        l.vecLiteral.push_back(item);
      }
      lines.push_back(l);
    }
    Line end;
    end.OpStr = Text<Ch>("END");
    end.word_kazu = 1;
    rec.EndLine = static_cast<int>(lines.size());
    lines.push_back(end);
    prgs.push_back(rec);
  }
}

inline void LoadW(const std::vector<PrgSpec>& spec) { Load(BasicDataP->vecSrcW, BasicDataP->vecPrgW, spec); }
inline void LoadA(const std::vector<PrgSpec>& spec) { Load(BasicDataP->vecSrcA, BasicDataP->vecPrgA, spec); }

// Every shared object the image touches, as a fresh request has it, in English.
inline constexpr RequestReset kImageReset{.lang = 1, .nhRows = true, .checkerTables = false, .machine = true};

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetForRequest(kImageReset); }
  void TearDown() override { ResetForRequest(kImageReset); }
  // Memory from `from` for n cells.
  static std::vector<int> Cells(int from, int n) {
    std::vector<int> out;
    for (int a = from; a < from + n; ++a) out.push_back(Comet2P->Mry[static_cast<size_t>(a)]);
    return out;
  }
};

}  // namespace imgtest
