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

template <class Line>
void Fill(Line& l, const LineSpec& s) {
  using enginekit::As;
  l.OpStr = As<Line>(s.op);
  l.word_kazu = s.wk;
  l.FirstWord = s.first;
  l.SecondWord = s.second;
  l.AbAdr = s.abAdr;
  for (int w : s.words) l.vecWord.emplace_back().Word = w;
  for (const DcSpec& d : s.dcs) {
    auto& item = l.vecOprndAtDC.emplace_back();
    item.DataTypeStrFlag = As<Line>(d.kind);
    item.Value = d.value;
    for (int c : d.chars) item.vecCharWord.push_back({c, 0});
  }
  for (const LitSpec& t : s.lits) {
    auto& item = l.vecLiteral.emplace_back();
    item.Value = t.value;
    for (int c : t.chars) item.vecCharWord.push_back({c, 0});
  }
}

// The programs, each followed by its END line, into the records `how` names.
inline void Load(const std::vector<PrgSpec>& spec, enginekit::LoadHow how) {
  std::vector<std::vector<LineSpec>> bodies;
  for (const PrgSpec& p : spec) {
    bodies.push_back(p.lines);
    bodies.back().emplace_back("END", 1);
  }
  std::vector<enginekit::PrgIn> recs =
      enginekit::LayPrgs(bodies, how, [](auto& l, const LineSpec& s, int, int) { Fill(l, s); });
  for (size_t p = 0; p < spec.size(); ++p) recs[p].ab = spec[p].start;
  enginekit::LoadPrgs(recs, how);
}
using enginekit::kNarrowOnly;
using enginekit::kWideOnly;
using enginekit::OfWidth;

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
