// The address-to-line map of the wide engines: which source line made the word at each
// address, for the dump's source column.
#include <vector>

#include "image/AdrResolve.h"
#include "image/Link.h"
#include "machine/Comet2.h"
#include "store/BasicData.h"

namespace {

// For every address of the machine the line GetLineOfAdrNW names: the first line,
// from the first program's START line to the end of the file, whose words cover the
// address; else the first literal of a program's literal area that covers it. Built in
// one walk, so the map costs the size of the file, not its square.
std::vector<int> LinesOfAdrsNW() {
  const std::vector<SrcDataW>& lines = BasicDataP->vecSrcW;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  std::vector<int> byWords(kMryCells, -1);
  const int first = prgs.empty() ? 0 : prgs.front().StartLine;
  for (size_t k = first < 0 ? 0 : static_cast<size_t>(first); k < lines.size(); ++k) {
    const long long from = lines[k].AbAdr;
    const long long to = from + lines[k].word_kazu;
    for (long long a = from < 0 ? 0 : from; a < to && a < kMryCells; ++a) {
      int& cell = byWords[static_cast<size_t>(a)];
      if (cell == -1) cell = static_cast<int>(k);
    }
  }
  std::vector<int> byLiterals(kMryCells, -1);
  for (size_t p = 0; p < prgs.size(); ++p) {
    const int lo = prgs[p].LiteAbAdr;
    const int hi = prgs[p].LastAbAdr;
    ForEachLiteralWordW(static_cast<int>(p), [&](int line, int adr, int) {
      if (adr < lo || adr > hi || adr < 0 || adr >= kMryCells) return;
      int& cell = byLiterals[static_cast<size_t>(adr)];
      if (cell == -1) cell = line;
    });
  }
  for (size_t a = 0; a < byWords.size(); ++a) {
    if (byWords[a] == -1) byWords[a] = byLiterals[a];
  }
  return byWords;
}

void MapWord(int adr, int line) {
  if (adr >= 0 && adr <= kMapLastAdr) Comet2P->AdrLineMap[static_cast<size_t>(adr)] = line;
}

}  // namespace

int GetLineOfAdrNW(int adr) {
  if (adr < 0 || adr >= kMryCells) return -1;
  return LinesOfAdrsNW()[static_cast<size_t>(adr)];
}

void SetAdrLineMapNW() {
  const std::vector<SrcDataW>& lines = BasicDataP->vecSrcW;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  const std::vector<int> lineOf = LinesOfAdrsNW();
  int a = 0;
  for (size_t p = 0; p < prgs.size(); ++p) {
    const int s = prgs[p].StartLine < 0 ? 0 : prgs[p].StartLine;
    const int e = prgs[p].EndLine;
    for (int i = s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
      const SrcDataW& l = lines[static_cast<size_t>(i)];
      if (l.OpStr.empty() || l.AbAdr != a) continue;
      const int k = a >= 0 && a < kMryCells ? lineOf[static_cast<size_t>(a)] : -1;
      // A DS 0 that ends the image covers no word: there is no line to map.
      if (k < 0) continue;
      const int w = lines[static_cast<size_t>(k)].word_kazu;
      if (w > 0) {
        for (int j = 0; j < w; ++j) MapWord(a + j, k);
        a += w;
      }
      // The walk goes on after the line that covered the address, never back.
      if (k > i) i = k;
    }
    ForEachLiteralWordW(static_cast<int>(p), [&](int line, int, int) {
      MapWord(a, line);
      ++a;
    });
  }
}
