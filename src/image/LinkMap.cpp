// The address-to-line map of the wide engines: which source line made the word at each
// address, for the dump's source column.
#include <algorithm>
#include <iterator>
#include <vector>

#include "image/AdrResolve.h"
#include "image/Link.h"
#include "machine/Comet2.h"
#include "store/BasicData.h"
#include "store/TextPool.h"

namespace {

// For every address of the machine the line GetLineOfAdrNW names: the first line,
// from the first program's START line to the end of the file, whose words cover the
// address; else the first literal of a program's literal area that covers it. Built in
// one walk, so the map costs the size of the file, not its square.
std::vector<int> LinesOfAdrsNW() {
  const SrcLinesW& lines = BasicDataP->vecSrcW;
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

// The line of each address, asked for addresses that never decrease. In a file that
// assembled, the words of the lines lie one after another in line order, but for lines
// whose words fall inside those of earlier lines (END claims address 0), which never
// are the first to cover an address. Then a cursor over the lines and one over the
// literal words (sorted by address, the first laid first among equals) answer as the
// whole-memory table would, without building it. Words that lie otherwise are
// answered from the table.
class LineOfAdr {
 public:
  LineOfAdr() : lines_(BasicDataP->vecSrcW) {
    const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
    const int first = prgs.empty() ? 0 : prgs.front().StartLine;
    k_ = first < 0 ? 0 : static_cast<size_t>(first);
    if (!WordsInLineOrder()) {
      table_ = LinesOfAdrsNW();
      return;
    }
    // Room for the literal areas as the programs give them, taken at once.
    long long room = 0;
    for (const PrgDataW& p : prgs) room += p.LastAbAdr >= p.LiteAbAdr ? p.LastAbAdr - p.LiteAbAdr + 1LL : 0;
    literals_.reserve(static_cast<size_t>(std::min<long long>(room, kMryCells)));
    for (size_t p = 0; p < prgs.size(); ++p) {
      const int lo = prgs[p].LiteAbAdr;
      const int hi = prgs[p].LastAbAdr;
      ForEachLiteralWordW(static_cast<int>(p), [&](int line, int adr, int) {
        if (adr < lo || adr > hi || adr < 0 || adr >= kMryCells) return;
        literals_.push_back({adr, line});
      });
    }
    // The pools follow one another in address order: the sort is seldom needed.
    const auto byAdr = [](const Literal& x, const Literal& y) { return x.adr < y.adr; };
    if (!std::is_sorted(literals_.begin(), literals_.end(), byAdr)) {
      std::stable_sort(literals_.begin(), literals_.end(), byAdr);
    }
  }

  int At(int a) {
    if (a < 0 || a >= kMryCells) return -1;
    if (!table_.empty()) return table_[static_cast<size_t>(a)];
    // The line found last still covers an address up to its end; the walk has gone on
    // past it already.
    if (a < found_.to && a >= found_.from) return static_cast<int>(foundAt_);
    // Lines in order; a line whose words begin below the end of those passed is one of
    // the covered ones.
    for (; k_ < lines_.size(); ++k_) {
      const Span s = SpanOf(k_);
      if (s.from >= s.to || s.from < end_) continue;
      if (s.to > a) {
        if (s.from > a) break;
        found_ = s;
        foundAt_ = k_;
        end_ = s.to;
        return static_cast<int>(k_++);
      }
      end_ = s.to;
    }
    while (j_ < literals_.size() && literals_[j_].adr < a) ++j_;
    return j_ < literals_.size() && literals_[j_].adr == a ? literals_[j_].line : -1;
  }

 private:
  struct Span {
    long long from;
    long long to;
  };
  struct Literal {
    int adr;
    int line;
  };

  // The addresses a line's words cover inside the memory.
  Span SpanOf(size_t k) const {
    const long long from = lines_[k].AbAdr;
    const long long to = from + lines_[k].word_kazu;
    return {from < 0 ? 0 : from, to < kMryCells ? to : kMryCells};
  }
  // Every line's words either begin at or after the end of the words before them, or
  // lie inside one unbroken stretch of those words.
  bool WordsInLineOrder() const {
    // The stretches before the last, and the last, which nearly every line lengthens.
    std::vector<Span, textpool::Allocator<Span>> stretches;
    Span last{0, 0};
    bool any = false;
    for (size_t k = k_; k < lines_.size(); ++k) {
      const Span s = SpanOf(k);
      if (s.from >= s.to) continue;
      if (!any || s.from >= last.to) {
        if (any && s.from == last.to) {
          last.to = s.to;
        } else {
          if (any) stretches.push_back(last);
          last = s;
          any = true;
        }
        continue;
      }
      if (s.from >= last.from) {
        if (s.to > last.to) return false;
        continue;
      }
      auto in = std::upper_bound(stretches.begin(), stretches.end(), s.from,
                                 [](long long from, const Span& t) { return from < t.from; });
      if (in == stretches.begin() || s.to > std::prev(in)->to) return false;
    }
    return true;
  }

  const SrcLinesW& lines_;
  size_t k_ = 0;
  long long end_ = 0;  // the end of the words of the lines passed
  Span found_{0, 0};   // the words of the line found last, which the walk has passed
  size_t foundAt_ = 0;
  // Made again at every link: pool blocks, which the next link takes again.
  std::vector<Literal, textpool::Allocator<Literal>> literals_;
  size_t j_ = 0;
  std::vector<int> table_;
};

void MapWord(int adr, int line) {
  if (adr >= 0 && adr <= kMapLastAdr) Comet2P->AdrLineMap.Set(static_cast<size_t>(adr), line);
}

}  // namespace

int GetLineOfAdrNW(int adr) {
  return LineOfAdr().At(adr);
}

void SetAdrLineMapNW() {
  const SrcLinesW& lines = BasicDataP->vecSrcW;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  LineOfAdr lineOf;
  int a = 0;
  for (size_t p = 0; p < prgs.size(); ++p) {
    const int s = prgs[p].StartLine < 0 ? 0 : prgs[p].StartLine;
    const int e = prgs[p].EndLine;
    for (int i = s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
      const SrcDataW& l = lines[static_cast<size_t>(i)];
      if (l.AbAdr != a || l.OpStr.empty()) continue;
      const int k = lineOf.At(a);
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
