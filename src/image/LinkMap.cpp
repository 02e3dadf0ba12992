// The address-to-line map of the wide engines: which source line made the word at each
// address, for the dump's source column.
#include <algorithm>
#include <cassert>
#include <iterator>
#include <vector>

#include "image/AdrResolve.h"
#include "image/Link.h"
#include "machine/Comet2.h"
#include "store/BasicData.h"

namespace {

// The addresses a line's words cover inside the memory.
struct Span {
  long long from;
  long long to;
};
Span SpanOf(const SrcLinesW& lines, size_t k) {
  const long long from = lines[k].AbAdr;
  const long long to = from + lines[k].word_kazu;
  return {from < 0 ? 0 : from, to < kMryCells ? to : kMryCells};
}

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
    // Lines in order; a line whose words begin below the end of those passed is one of
    // the covered ones.
    for (; k_ < lines_.size(); ++k_) {
      const Span s = SpanOf(lines_, k_);
      if (s.from >= s.to || s.from < end_) continue;
      if (s.to > a) {
        if (s.from <= a) return static_cast<int>(k_);
        break;
      }
      end_ = s.to;
    }
    while (j_ < literals_.size() && literals_[j_].adr < a) ++j_;
    return j_ < literals_.size() && literals_[j_].adr == a ? literals_[j_].line : -1;
  }

 private:
  struct Literal {
    int adr;
    int line;
  };

  // Every line's words either begin at or after the end of the words before them, or
  // lie inside one unbroken stretch of those words.
  bool WordsInLineOrder() const {
    std::vector<Span> stretches;
    for (size_t k = k_; k < lines_.size(); ++k) {
      const Span s = SpanOf(lines_, k);
      if (s.from >= s.to) continue;
      if (stretches.empty() || s.from >= stretches.back().to) {
        if (!stretches.empty() && s.from == stretches.back().to) {
          stretches.back().to = s.to;
        } else {
          stretches.push_back(s);
        }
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
  std::vector<Literal> literals_;
  size_t j_ = 0;
  std::vector<int> table_;
};

// Addresses adr to adr+count-1 are the words of `line`, as far as the map reaches.
struct MapWords {
  Tcomet2::LineMap& map = Comet2P->AdrLineMap;
  void operator()(int adr, int count, int line) const {
    const int from = std::max(adr, 0);
    const int end = std::min(adr + count, kMapLastAdr + 1);
    // A line has a word or two, seldom more.
    if (end - from <= 2) {
      if (from < end) map.Set(static_cast<size_t>(from), line);
      if (from + 1 < end) map.Set(static_cast<size_t>(from + 1), line);
      return;
    }
    for (int x = from; x < end; ++x) map.Set(static_cast<size_t>(x), line);
  }
};

// What a cover answers when it cannot tell the line of an address: the walk stops.
constexpr int kNoAnswer = -2;

// The walk of the map: program by program, each line found at the running address
// maps the words of the line that covers that address (`cover.At(a, i, p)` for line i
// of program p: -1 for none, kNoAnswer to stop the walk), then the program's literal
// words follow, each shown to the cover (`cover.Literal(p, adr)`). `put(adr, count,
// line)` gives `count` addresses from adr their line. Answers false when the cover
// stopped the walk.
template <class Cover, class Put>
bool MapWalk(Cover& cover, Put&& put) {
  const SrcLinesW& lines = BasicDataP->vecSrcW;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  const int n = static_cast<int>(lines.size());
  int a = 0;
  for (size_t p = 0; p < prgs.size(); ++p) {
    const int s = prgs[p].StartLine < 0 ? 0 : prgs[p].StartLine;
    const int e = std::min(prgs[p].EndLine, n);
    for (int i = s; i < e; ++i) {
      const SrcDataW& l = lines[static_cast<size_t>(i)];
      if (l.AbAdr != a || l.OpStr.empty()) continue;
      const int k = cover.At(a, i, p);
      if (k == kNoAnswer) return false;
      // A DS 0 that ends the image covers no word: there is no line to map.
      if (k < 0) continue;
      const int w = lines[static_cast<size_t>(k)].word_kazu;
      if (w > 0) {
        put(a, w, k);
        a += w;
      }
      // The walk goes on after the line that covered the address, never back.
      if (k > i) i = k;
    }
    ForEachLiteralWordW(static_cast<int>(p), [&](int at, int adr, int) {
      cover.Literal(p, adr);
      put(a, 1, at);
      ++a;
    });
  }
  return true;
}

// The cover of any layout: the first line from the first program's START whose words
// cover the address, else the first literal.
struct AnyLayout {
  LineOfAdr lineOf;
  int At(int a, int, size_t) { return lineOf.At(a); }
  void Literal(size_t, int) {}
};

// The cover of a file whose lines' words lie in line order, each beginning at or after
// the end of those before it, but for lines whose words lie inside the first unbroken
// stretch of those before them (END claims address 0): such a line is never the first
// to cover an address, and any other address has one line at most. It answers as
// AnyLayout does from the lines near the one asked, or tells that it cannot.
class InLineOrder {
 public:
  InLineOrder()
      : lines_(BasicDataP->vecSrcW),
        prgs_(BasicDataP->vecPrgW),
        n_(static_cast<int>(lines_.size())),
        first_(prgs_.empty() || prgs_.front().StartLine < 0 ? 0 : prgs_.front().StartLine),
        scanned_(first_) {}

  // Whether the file's words lie so; notes the lines inside the first stretch.
  bool Holds() {
    long long end = -1;  // none yet
    long long stretchFrom = 0;
    bool open = true;  // the first stretch goes on
    const SrcDataW* line = lines_.data() + first_;
    for (int k = first_; k < n_; ++k, ++line) {
      // A line of no words covers nothing, wherever it lies.
      if (line->word_kazu <= 0) continue;
      Span s{line->AbAdr, static_cast<long long>(line->AbAdr) + line->word_kazu};
      // Most lines lie past the first stretch, after the words before them.
      if (!open && s.from >= end && s.to <= kMryCells) {
        end = s.to;
        continue;
      }
      if (s.from < 0) s.from = 0;
      if (s.to > kMryCells) s.to = kMryCells;
      if (s.from >= s.to) continue;
      if (s.from >= end) {
        if (open) {
          if (end < 0) {
            stretchFrom = s.from;
          } else if (s.from != end) {
            open = false;
          }
          if (open) stretchTo_ = s.to;
        }
        end = s.to;
      } else if (s.from >= stretchFrom && s.to <= stretchTo_) {
        inside_.push_back(k);
      } else {
        return false;
      }
    }
    return true;
  }

  // Line i of program p lies at the running address a.
  int At(int a, int i, size_t p) {
    if (a >= kMryCells) return -1;
    if (i < first_) return kNoAnswer;
    // Its words begin at a: no other line covers it first.
    // (a lies inside the memory, so it has words of its own when it has any)
    if (lines_[static_cast<size_t>(i)].word_kazu > 0) {
      return a < stretchTo_ && InsideOnTheWalk(i) ? kNoAnswer : i;
    }
    // A line without words (START, DS 0): no line before it may reach past a, and the
    // next line with words, wherever it lies, begins at a or beyond it.
    const int h = PrevWithWords(i);
    if (h == kNoAnswer || (h >= 0 && Words(h).to > a)) return kNoAnswer;
    const int j = NextWithWords(i);
    if (j < n_) {
      const long long from = Words(j).from;
      if (from == a) return j;
      if (from < a) return kNoAnswer;
    }
    // No line covers a (the literal area after a program's last line): the first
    // literal word laid at a, which no program before this one holds.
    if (literalEnd_ >= a) return kNoAnswer;
    const int l = LiteralAt(p, a);
    if (l >= 0) return lines_[static_cast<size_t>(l)].word_kazu > 0 ? l : kNoAnswer;
    // None in the last program: none at all.
    return p + 1 == prgs_.size() ? -1 : kNoAnswer;
  }

  // The literal words of the programs passed, as AnyLayout counts them.
  void Literal(size_t p, int adr) {
    if (InArea(p, adr) && adr > literalEnd_) literalEnd_ = adr;
  }

 private:
  Span Words(int k) const { return SpanOf(lines_, static_cast<size_t>(k)); }
  // Some of its words lie inside the memory.
  bool HasWords(int k) const {
    const Span s = Words(k);
    return s.from < s.to;
  }
  bool Inside(int k) const { return std::binary_search(inside_.begin(), inside_.end(), k); }
  // Words that do not lie inside those of the lines before it.
  bool LeadsWords(int k) const { return HasWords(k) && !Inside(k); }
  // Inside(i) for the lines of the walk, which seldom go back.
  bool InsideOnTheWalk(int i) {
    if (i < walked_) at_ = 0;
    walked_ = i;
    while (at_ < inside_.size() && inside_[at_] < i) ++at_;
    return at_ < inside_.size() && inside_[at_] == i;
  }
  bool InArea(size_t p, int adr) const {
    return adr >= prgs_[p].LiteAbAdr && adr <= prgs_[p].LastAbAdr && adr >= 0 && adr < kMryCells;
  }

  // The last line before line i, from the first program's START, whose words lead; -1
  // for none. Asked for lines that never go back, each line is looked at once at most.
  int PrevWithWords(int i) {
    if (i < scanned_) return kNoAnswer;
    for (int h = i - 1; h >= scanned_; --h) {
      if (LeadsWords(h)) {
        prev_ = h;
        break;
      }
    }
    scanned_ = i;
    return prev_;
  }
  // The first line after line i whose words lead; n_ for none.
  int NextWithWords(int i) {
    if (i < nextFrom_ || i >= next_) {
      next_ = i + 1;
      while (next_ < n_ && !LeadsWords(next_)) ++next_;
    }
    nextFrom_ = i;
    return next_;
  }
  // The line of the first literal word of program p laid at a; -1 for none.
  int LiteralAt(size_t p, int a) {
    if (p == missPrg_ && a == missAdr_) return -1;
    int line = -1;
    ForEachLiteralWordUntilW(static_cast<int>(p), [&](int at, int adr, int) {
      if (adr != a || !InArea(p, adr)) return false;
      line = at;
      return true;
    });
    if (line < 0) {
      missPrg_ = p;
      missAdr_ = a;
    }
    return line;
  }

  const SrcLinesW& lines_;
  const std::vector<PrgDataW>& prgs_;
  const int n_;
  const int first_;
  std::vector<int> inside_;  // the lines whose words lie inside the first stretch
  long long stretchTo_ = 0;  // its end
  int walked_ = 0;
  size_t at_ = 0;
  int scanned_;
  int prev_ = -1;
  int nextFrom_ = 0;
  int next_ = 0;
  int literalEnd_ = -1;  // the highest literal word of the programs passed
  size_t missPrg_ = static_cast<size_t>(-1);
  int missAdr_ = 0;
};

// The map in line order, where the file allows it. When it stops, the addresses it
// wrote are the ones the walk over any layout writes first, and as that one writes.
template <class Put>
bool MapInLineOrder(Put&& put) {
  InLineOrder cover;
  return cover.Holds() && MapWalk(cover, put);
}

template <class Put>
void MapAnyLayout(Put&& put) {
  AnyLayout cover;
  MapWalk(cover, put);
}

}  // namespace

int GetLineOfAdrNW(int adr) {
  return LineOfAdr().At(adr);
}

void SetAdrLineMapNW() {
#ifndef NDEBUG
  // The map in line order is the map of any layout, or the first part of it.
  {
    std::vector<int> inOrder(kMryCells, kNoAnswer);
    std::vector<int> any(kMryCells, kNoAnswer);
    const auto into = [](std::vector<int>& map) {
      return [&map](int adr, int count, int line) {
        for (int x = adr; x < adr + count; ++x) {
          if (x >= 0 && x <= kMapLastAdr) map[static_cast<size_t>(x)] = line;
        }
      };
    };
    const bool whole = MapInLineOrder(into(inOrder));
    MapAnyLayout(into(any));
    for (size_t a = 0; a < inOrder.size(); ++a) {
      assert((inOrder[a] == any[a] || (!whole && inOrder[a] == kNoAnswer)) &&
             "the map in line order differs from the map of any layout");
    }
  }
#endif
  if (!MapInLineOrder(MapWords{})) MapAnyLayout(MapWords{});
}
