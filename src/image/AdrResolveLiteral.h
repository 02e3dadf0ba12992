// The walk over a program's literal words (see ForEachLiteralWordW in AdrResolve.h).
#pragma once
#include <vector>

#include "store/BasicData.h"
#include "store/Records.h"

namespace adr_detail {

template <class Line, class A, class Prg, class F>
void ForEachLiteralWord(std::vector<Line, A>& lines, const std::vector<Prg>& prgs, int prg, F&& f,
                        bool (*takes)(const Line&)) {
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return;
  const int s = prgs[prg].StartLine;
  const int e = prgs[prg].EndLine;
  for (int i = s < 0 ? 0 : s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
    const Line& ln = lines[i];
    if (!takes(ln)) continue;
    const auto& item = ln.vecLiteral.front();
    if (item.vecCharWord.empty()) {
      f(i, item.AbAdr, item.Value & 0xFFFF);
    } else {
      for (const CharWordItem& cw : item.vecCharWord) f(i, cw.AbAdr, cw.Code & 0xFFFF);
    }
  }
}

}  // namespace adr_detail

template <class F>
void ForEachLiteralWordW(int prg, F&& f) {
  adr_detail::ForEachLiteralWord(BasicDataP->vecSrcW, BasicDataP->vecPrgW, prg, f, &LineTakesLiteralW);
}

template <class F>
void ForEachLiteralWordA(int prg, F&& f) {
  adr_detail::ForEachLiteralWord(BasicDataP->vecSrcA, BasicDataP->vecPrgA, prg, f, &LineTakesLiteralA);
}
