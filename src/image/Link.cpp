// The link steps of NaW/NWW, WP, AP and NA: one order of steps over the engine's
// members, told apart by the traits below.
#include "image/Link.h"

#include <cassert>
#include <type_traits>
#include <vector>

#include "image/AdrResolve.h"
#include "image/DcWords.h"
#include "image/MemImage.h"
#include "image/Passes.h"
#include "store/CommonBase.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"

namespace {

// The application object's counters := the sums over the engine data, the checking
// object and the loaded file; the error sum.
int SumCounters(TCommonBase& game) { return SumCounts(game, *EngineDataP, *CorrectScodeP, *BasicDataP); }

int NwMemoryImage(TCommonBase& game, int prg) { return SetMemoryNW(game, prg); }
int NaMemoryImage(TCommonBase& game, int prg) { return SetMemoryNA10GM(game, 0, prg); }
int DcWordsNW(int prg) { return SetMryInAtDCLinkNW(*CorrectScodeP, prg); }

struct LinkTraits {
  int (*dcWords)(int prg);
  bool stopAfterDcWords;  // WP: the DC words of each program are checked at once
  int (*adrPass)(TCorrectScode& cs, int prg);
  int (*sizeCheck)();
  void (*adrLineMap)();  // wide engines only
  int (*memoryImage)(TCommonBase& game, int prg);
};

const LinkTraits kLinkNW{&DcWordsNW, false, &AdrCk53LinkNWCS, &CkMaxMrySizeNW, &SetAdrLineMapNW, &NwMemoryImage};
const LinkTraits kLinkWP{&DcWordsNW, true, &AdrCk53LinkNWPCS, &CkMaxMrySizeNW, &SetAdrLineMapNW, &NwMemoryImage};
const LinkTraits kLinkAP{&SetMryInAtDC_APCS, false, &AdrCk53LinkAPCS, &CkMaxMrySizeNA, nullptr, &NaMemoryImage};
const LinkTraits kLinkNA{&SetMryInAtDC_NA, false, &AdrCk53LinkNACS, &CkMaxMrySizeNA, nullptr, &NaMemoryImage};

// What the pipeline's address pass left in a program record; the link's pass must
// give the same layout, since the words were counted once.
struct Layout {
  int size;
  int literalStart;
  bool operator==(const Layout&) const = default;
};

template <class Prg>
std::vector<Layout> LayoutsOf(const std::vector<Prg>& prgs) {
  std::vector<Layout> out;
  out.reserve(prgs.size());
  for (const Prg& p : prgs) out.push_back({p.PrgSize, p.LiteAbAdr});
  return out;
}

template <class Prg>
int LinkAll(TCommonBase& game, const std::vector<Prg>& prgs, const LinkTraits& t) {
  TCorrectScode& cs = *CorrectScodeP;
  const int n = static_cast<int>(prgs.size());
  // The link changes no label and no program name: each program's names are indexed
  // once for its DC words and its addresses.
  const AdrNameKeep names(std::is_same_v<Prg, PrgDataW>);
#ifndef NDEBUG
  const std::vector<Layout> fromPipeline = LayoutsOf(prgs);
#endif
  for (int i = 0; i < n; ++i) {
    const int r = t.dcWords(i);
    if (t.stopAfterDcWords && (SumCounters(game) > 0 || r < 0)) return -(i + 1);
  }
  for (int i = 0; i < n; ++i) {
    t.adrPass(cs, i);
    if (SumCounters(game) > 0) return -(i + 1);
  }
  assert(LayoutsOf(prgs) == fromPipeline && "the link's address pass laid a program unlike the pipeline's");
  if (t.sizeCheck() < 0) {
    game.Count(MsgKind::Error);
    return -2;
  }
  if (t.adrLineMap != nullptr) t.adrLineMap();
  for (int i = 0; i < n; ++i) {
    const int r = t.memoryImage(game, i);
    // A program whose image stopped part way never runs: its fault is laid on the
    // loaded file, so the request's error summary counts it.
    if (r < 0) BasicDataP->Count(MsgKind::Error);
    if (SumCounters(game) > 0 || r < 0) return -(i + 1);
  }
  return 0;
}

}  // namespace

int Link31NWGM(TCommonBase& game) { return LinkAll(game, BasicDataP->vecPrgW, kLinkNW); }
int Link31NWPGM(TCommonBase& game) { return LinkAll(game, BasicDataP->vecPrgW, kLinkWP); }
int Link31APGM(TCommonBase& game) { return LinkAll(game, BasicDataP->vecPrgA, kLinkAP); }
int Link31NAGM(TCommonBase& game) { return LinkAll(game, BasicDataP->vecPrgA, kLinkNA); }
