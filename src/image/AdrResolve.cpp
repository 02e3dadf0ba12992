// The one name lookup behind every address that names a label or a program. The
// order is fixed (the other programs of the file in record order, then the labels of
// the line's own program from START to END-1, the first match winning); the index keeps
// that order while answering each name in a few comparisons.
#include "image/AdrResolve.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/TextPool.h"

namespace adrnames {

// Each table answers a name with the first of its places in the fixed order (and, for
// the program names, the second too, for a program that looks up its own name). The
// names are copied side by side into one buffer and found through an open hash table:
// a lookup hashes the name once and compares it with the one name of its slot, rather
// than reaching into the scattered line records at every step.
template <class Ch>
struct NameIndex {
  // An index lasts while its keep does, one per program: its lists take pool blocks,
  // not a few fresh heap pages per program.
  template <class T>
  using List = std::vector<T, textpool::Allocator<T>>;
  using Str = std::basic_string<Ch, std::char_traits<Ch>, textpool::Allocator<Ch>>;
  using View = std::basic_string_view<Ch>;
  struct Entry {
    uint32_t from;  // the name's place in the buffer
    uint32_t size;
    int at;      // the first labelled line, or program record, of the name
    int second;  // the next program record of the same name, or -1
    uint32_t hash;  // low bits of the name's hash: most other names differ here already
  };
  struct Table {
    Str names;
    List<Entry> entries;
    List<uint32_t> slots;  // an entry's index + 1; 0: free
    size_t mask = 0;

    // Mixes the name eight bytes at a time, then the characters left over packed into
    // one more step: a label of a few characters costs a few multiplications.
    static size_t Hash(View name) {
      constexpr size_t kPer = 8 / sizeof(Ch);
      constexpr uint64_t kMul = 0x9fb21c651e98df25ull;
      uint64_t h = 0xcbf29ce484222325ull ^ name.size();
      const Ch* p = name.data();
      size_t n = name.size();
      for (; n >= kPer; n -= kPer, p += kPer) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        h = (h ^ w) * kMul;
        h ^= h >> 31;
      }
      uint64_t rest = 0;
      for (; n > 0; --n, ++p) rest = (rest << (8 * sizeof(Ch))) | static_cast<std::make_unsigned_t<Ch>>(*p);
      h = (h ^ rest) * kMul;
      return static_cast<size_t>(h ^ (h >> 29));
    }
    // Compared in place, eight bytes at a time as the hash reads them: a name is a few
    // characters, fewer than a library call costs.
    bool Holds(const Entry& e, size_t hash, View name) const {
      if (e.hash != static_cast<uint32_t>(hash) || e.size != name.size()) return false;
      constexpr size_t kPer = 8 / sizeof(Ch);
      const Ch* held = names.data() + e.from;
      size_t k = 0;
      for (; k + kPer <= name.size(); k += kPer) {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, held + k, sizeof a);
        std::memcpy(&b, name.data() + k, sizeof b);
        if (a != b) return false;
      }
      for (; k < name.size(); ++k) {
        if (held[k] != name[k]) return false;
      }
      return true;
    }
    // Room for `count` names of `chars` characters in all, taken before they are
    // added, so a table of known size never moves its names over.
    void Reserve(size_t count, size_t chars) {
      size_t room = 16;
      while (room < 2 * (count + 1)) room *= 2;
      if (room > slots.size()) Rehash(room);
      entries.reserve(count);
      names.reserve(chars);
    }
    void Rehash(size_t room) {
      slots.assign(room, 0);
      mask = room - 1;
      for (size_t k = 0; k < entries.size(); ++k) {
        size_t i = entries[k].hash & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = static_cast<uint32_t>(k + 1);
      }
    }
    // Added in the fixed order: a name seen before keeps its first place. The slots are
    // kept at most half full: past that they double, and every name moves over.
    void Add(View name, int at) {
      if (2 * (entries.size() + 1) > slots.size()) Rehash(slots.empty() ? 16 : 2 * slots.size());
      const size_t h = Hash(name);
      size_t i = h & mask;
      for (; slots[i] != 0; i = (i + 1) & mask) {
        Entry& e = entries[slots[i] - 1];
        if (Holds(e, h, name)) {
          if (e.second < 0) e.second = at;
          return;
        }
      }
      entries.push_back({static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()), at, -1,
                         static_cast<uint32_t>(h)});
      names.append(name);
      slots[i] = static_cast<uint32_t>(entries.size());
    }
    // `h` is Hash(name): a name asked of both tables is hashed once.
    const Entry* Find(View name, size_t h) const {
      if (entries.empty()) return nullptr;
      for (size_t i = h & mask; slots[i] != 0; i = (i + 1) & mask) {
        const Entry& e = entries[slots[i] - 1];
        if (Holds(e, h, name)) return &e;
      }
      return nullptr;
    }
  };

  static constexpr size_t kLabelChars = 8;
  static constexpr size_t kLabelledRoom = 64;

  int prg = -1;
  bool built = false;
  Table labels;
  // The program names are the same for every program: a keep alive lends its one
  // table, else the index holds its own.
  const Table* keptPrgs = nullptr;
  Table ownPrgs;

  const Table& Prgs() const { return keptPrgs != nullptr ? *keptPrgs : ownPrgs; }

  template <class PrgList>
  static void AddPrgNames(Table& t, const PrgList& prgList) {
    size_t count = 0;
    size_t chars = 0;
    for (const auto& pr : prgList) {
      const size_t n = pr.PrgName.size();
      count += n != 0 ? 1 : 0;
      chars += n;
    }
    t.Reserve(count, chars);
    for (size_t j = 0; j < prgList.size(); ++j) {
      if (!prgList[j].PrgName.empty()) t.Add(prgList[j].PrgName, static_cast<int>(j));
    }
  }

  template <class Lines, class PrgList>
  void Build(const Lines& lines, const PrgList& prgList, int p, const Table* prgNames) {
    prg = p;
    built = true;
    keptPrgs = prgNames;
    if (keptPrgs == nullptr) AddPrgNames(ownPrgs, prgList);
    if (p < 0 || static_cast<size_t>(p) >= prgList.size()) return;
    const int s = prgList[static_cast<size_t>(p)].StartLine < 0 ? 0 : prgList[static_cast<size_t>(p)].StartLine;
    const int e = std::min<long long>(prgList[static_cast<size_t>(p)].EndLine, static_cast<long long>(lines.size()));
    // One walk over the program finds its labelled lines (a few among many), so the
    // table is sized once and filled from them alone. A label is a few characters: a
    // longer one only grows the buffer.
    List<int> labelled;
    labelled.reserve(kLabelledRoom);
    if (s < e) {
      const auto* line = &lines[static_cast<size_t>(s)];
      for (int i = s; i < e; ++i, ++line) {
        if (!line->LabelStr.empty()) labelled.push_back(i);
      }
    }
    labels.Reserve(labelled.size(), labelled.size() * kLabelChars);
    for (const int i : labelled) labels.Add(lines[static_cast<size_t>(i)].LabelStr.view(), i);
  }

  // The first record of the name other than program `p`.
  static int OtherIn(const Table& t, int p, View name, size_t h) {
    const Entry* e = t.Find(name, h);
    if (e == nullptr) return -1;
    return e->at != p ? e->at : e->second;
  }
  int OtherPrg(View name, size_t h) const { return OtherIn(Prgs(), prg, name, h); }
  int Label(View name, size_t h) const {
    const Entry* e = labels.Find(name, h);
    return e == nullptr ? -1 : e->at;
  }
};

// While a keep is alive the program names are indexed once for every lookup, and,
// when it keeps labels too, each program's index is built once and lent to every scope
// opened for that program.
template <class Ch>
struct Keep {
  bool labels = true;
  bool prgsBuilt = false;
  typename NameIndex<Ch>::Table prgs;
  std::vector<std::unique_ptr<NameIndex<Ch>>> byPrg;
  Keep* outer = nullptr;
};

}  // namespace adrnames

namespace {

using adrnames::Keep;
using adrnames::NameIndex;

// The scope open for each width of text; null when none is.
template <class Ch>
NameIndex<Ch>*& Scope() {
  if constexpr (sizeof(Ch) == 1) {
    return CorrectScodeP->AdrScopeA;
  } else {
    return CorrectScodeP->AdrScopeW;
  }
}

// The keep alive for each width of text; null when none is.
template <class Ch>
Keep<Ch>*& KeepAlive() {
  if constexpr (sizeof(Ch) == 1) {
    return CorrectScodeP->AdrKeepA;
  } else {
    return CorrectScodeP->AdrKeepW;
  }
}

// The program names of the keep alive, indexed at the first call; null without a keep.
template <class Ch>
const typename NameIndex<Ch>::Table* KeptPrgNames() {
  Keep<Ch>* keep = KeepAlive<Ch>();
  if (keep == nullptr) return nullptr;
  if (!keep->prgsBuilt) {
    NameIndex<Ch>::AddPrgNames(keep->prgs, LineStoreTraits<Ch>::Prgs());
    keep->prgsBuilt = true;
  }
  return &keep->prgs;
}

template <class Ch>
void BuildFor(NameIndex<Ch>& ix, int prg) {
  using T = LineStoreTraits<Ch>;
  ix.Build(T::Lines(), T::Prgs(), prg, KeptPrgNames<Ch>());
}

template <class Ch>
NameIndex<Ch>* Kept(int prg);

// The index of the open scope when it serves this program, else the one a keep holds
// for it (the pipeline's DC checks look a label up for each address constant, outside
// any scope), else one built for the call.
template <class Ch, class F>
AdrNameHit WithIndex(int prg, F&& f) {
  NameIndex<Ch>* cur = Scope<Ch>();
  if (cur == nullptr || cur->prg != prg) cur = Kept<Ch>(prg);
  if (cur != nullptr) {
    // A pass that opens a scope may never look a name up: the index is built at the
    // first lookup.
    if (!cur->built) BuildFor(*cur, prg);
    return f(*cur);
  }
  NameIndex<Ch> tmp;
  BuildFor(tmp, prg);
  return f(tmp);
}

template <class Ch>
AdrNameHit LabelHit(int line) {
  using T = LineStoreTraits<Ch>;
  AdrNameHit h;
  h.kind = AdrNameKind::kLabel;
  h.index = line;
  h.address = T::Lines()[static_cast<size_t>(line)].AbAdr;
  return h;
}

template <class Ch>
AdrNameHit FindLabelT(int prg, std::basic_string_view<Ch> name) {
  return WithIndex<Ch>(prg, [&](const NameIndex<Ch>& ix) {
    int line = ix.Label(name, NameIndex<Ch>::Table::Hash(name));
    return line < 0 ? AdrNameHit{} : LabelHit<Ch>(line);
  });
}

template <class Ch>
AdrNameHit FindAdrNameT(int prg, std::basic_string_view<Ch> name) {
  using T = LineStoreTraits<Ch>;
  return WithIndex<Ch>(prg, [&](const NameIndex<Ch>& ix) {
    const size_t hash = NameIndex<Ch>::Table::Hash(name);
    int other = ix.OtherPrg(name, hash);
    if (other >= 0) {
      AdrNameHit h;
      h.kind = AdrNameKind::kOtherPrg;
      h.index = other;
      h.address = T::Prgs()[static_cast<size_t>(other)].GetAbAdrAtStart();
      return h;
    }
    int line = ix.Label(name, hash);
    return line < 0 ? AdrNameHit{} : LabelHit<Ch>(line);
  });
}

// The index of program `prg` in the keep alive, made at the first call; null without a
// keep that keeps labels.
template <class Ch>
NameIndex<Ch>* Kept(int prg) {
  Keep<Ch>* keep = KeepAlive<Ch>();
  if (keep == nullptr || !keep->labels || prg < 0) return nullptr;
  const size_t at = static_cast<size_t>(prg);
  if (keep->byPrg.size() <= at) keep->byPrg.resize(at + 1);
  if (!keep->byPrg[at]) {
    keep->byPrg[at] = std::make_unique<NameIndex<Ch>>();
    keep->byPrg[at]->prg = prg;
  }
  return keep->byPrg[at].get();
}

// The index a scope opens: the keep's, or one of its own.
template <class Ch>
NameIndex<Ch>* OpenIndex(int prg, std::unique_ptr<NameIndex<Ch>>& own) {
  if (NameIndex<Ch>* kept = Kept<Ch>(prg)) return kept;
  own = std::make_unique<NameIndex<Ch>>();
  own->prg = prg;
  return own.get();
}

template <class Ch>
int OtherPrgNamedT(int prg, std::basic_string_view<Ch> name) {
  using Index = NameIndex<Ch>;
  const typename Index::Table* kept = KeptPrgNames<Ch>();
  typename Index::Table own;
  if (kept == nullptr) Index::AddPrgNames(own, LineStoreTraits<Ch>::Prgs());
  return Index::OtherIn(kept != nullptr ? *kept : own, prg, name, Index::Table::Hash(name));
}

}  // namespace

int OtherPrgNamedW(int prg, std::wstring_view name) { return OtherPrgNamedT<wchar_t>(prg, name); }
int OtherPrgNamedA(int prg, std::string_view name) { return OtherPrgNamedT<char>(prg, name); }

AdrNameHit FindAdrNameW(int prg, std::wstring_view name) { return FindAdrNameT<wchar_t>(prg, name); }
AdrNameHit FindAdrNameA(int prg, std::string_view name) { return FindAdrNameT<char>(prg, name); }
AdrNameHit FindLabelW(int prg, std::wstring_view name) { return FindLabelT<wchar_t>(prg, name); }
AdrNameHit FindLabelA(int prg, std::string_view name) { return FindLabelT<char>(prg, name); }
int LabelLineW(int prg, std::wstring_view name) { return FindLabelT<wchar_t>(prg, name).index; }
int LabelLineA(int prg, std::string_view name) { return FindLabelT<char>(prg, name).index; }

// A scope owns its index or borrows the keep's; the current pointers only borrow it,
// and a scope hands the one before it back when it ends.
struct AdrNameScope::Impl {
  bool wide = false;
  std::unique_ptr<NameIndex<wchar_t>> w;
  std::unique_ptr<NameIndex<char>> a;
  NameIndex<wchar_t>* outerW = nullptr;
  NameIndex<char>* outerA = nullptr;
};

AdrNameScope::AdrNameScope(bool wide, int prg) : impl_(std::make_unique<Impl>()) {
  impl_->wide = wide;
  if (wide) {
    impl_->outerW = Scope<wchar_t>();
    Scope<wchar_t>() = OpenIndex<wchar_t>(prg, impl_->w);
  } else {
    impl_->outerA = Scope<char>();
    Scope<char>() = OpenIndex<char>(prg, impl_->a);
  }
}

AdrNameScope::~AdrNameScope() {
  if (impl_->wide) {
    Scope<wchar_t>() = impl_->outerW;
  } else {
    Scope<char>() = impl_->outerA;
  }
}

struct AdrNameKeep::Impl {
  bool wide = false;
  bool shared = false;  // the keep alive before it serves
  Keep<wchar_t> w;
  Keep<char> a;
};

namespace {

#ifndef NDEBUG
template <class Ch>
bool SameTable(const typename NameIndex<Ch>::Table& x, const typename NameIndex<Ch>::Table& y) {
  if (x.names != y.names || x.entries.size() != y.entries.size()) return false;
  for (size_t k = 0; k < x.entries.size(); ++k) {
    const auto& e = x.entries[k];
    const auto& f = y.entries[k];
    if (e.from != f.from || e.size != f.size || e.at != f.at || e.second != f.second || e.hash != f.hash) return false;
  }
  return true;
}

// What a keep holds is what the names, as they stand, give when indexed afresh.
template <class Ch>
void AssertKeptAsTheyStand(const Keep<Ch>& keep) {
  using T = LineStoreTraits<Ch>;
  if (!keep.prgsBuilt) return;
  typename NameIndex<Ch>::Table prgs;
  NameIndex<Ch>::AddPrgNames(prgs, T::Prgs());
  assert(SameTable<Ch>(prgs, keep.prgs) && "the program names changed while a keep held them");
  for (size_t p = 0; p < keep.byPrg.size(); ++p) {
    if (!keep.byPrg[p] || !keep.byPrg[p]->built) continue;
    NameIndex<Ch> fresh;
    fresh.Build(T::Lines(), T::Prgs(), static_cast<int>(p), &keep.prgs);
    assert(SameTable<Ch>(fresh.labels, keep.byPrg[p]->labels) && "the labels changed while a keep held them");
  }
}
#endif

// A keep of the labels opened inside another one shares it: what the outer one has
// indexed serves the passes of the inner one too.
template <class Ch>
bool ShareOuter(bool labels) {
  const Keep<Ch>* outer = KeepAlive<Ch>();
  if (!labels || outer == nullptr || !outer->labels) return false;
#ifndef NDEBUG
  AssertKeptAsTheyStand(*outer);
#endif
  return true;
}

}  // namespace

AdrNameKeep::AdrNameKeep(bool wide, AdrKept what) : impl_(std::make_unique<Impl>()) {
  impl_->wide = wide;
  const bool labels = what == AdrKept::kPrgNamesAndLabels;
  impl_->shared = wide ? ShareOuter<wchar_t>(labels) : ShareOuter<char>(labels);
  if (impl_->shared) return;
  if (wide) {
    impl_->w.labels = labels;
    impl_->w.outer = KeepAlive<wchar_t>();
    KeepAlive<wchar_t>() = &impl_->w;
  } else {
    impl_->a.labels = labels;
    impl_->a.outer = KeepAlive<char>();
    KeepAlive<char>() = &impl_->a;
  }
}

AdrNameKeep::~AdrNameKeep() {
  if (impl_->shared) return;
  if (impl_->wide) {
    KeepAlive<wchar_t>() = impl_->w.outer;
  } else {
    KeepAlive<char>() = impl_->a.outer;
  }
}
