// The walk over a program's literal words (see ForEachLiteralWordW in AdrResolve.h).
#pragma once
#include <vector>

#include "store/BasicData.h"
#include "store/Records.h"

namespace adr_detail {

// The fields of the record itself are asked first: the opcode's text lies apart from
// it, and most lines hold no literal.
template <class Line>
bool TakesLiteral(const Line& line) {
  return !line.vecLiteral.empty() && line.word_kazu != 0 && !line.OpStr.empty();
}

template <class Lines, class Prg, class F>
void ForEachLiteralWord(Lines& lines, const std::vector<Prg>& prgs, int prg, F&& f) {
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return;
  const int s = prgs[prg].StartLine;
  const int e = prgs[prg].EndLine;
  for (int i = s < 0 ? 0 : s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
    const auto& ln = lines[i];
    if (!TakesLiteral(ln)) continue;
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
  adr_detail::ForEachLiteralWord(BasicDataP->vecSrcW, BasicDataP->vecPrgW, prg, f);
}

template <class F>
void ForEachLiteralWordA(int prg, F&& f) {
  adr_detail::ForEachLiteralWord(BasicDataP->vecSrcA, BasicDataP->vecPrgA, prg, f);
}

inline bool LineTakesLiteralW(const SrcDataW& line) { return adr_detail::TakesLiteral(line); }
inline bool LineTakesLiteralA(const SrcDataA& line) { return adr_detail::TakesLiteral(line); }
