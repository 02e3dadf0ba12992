// The one name lookup behind every address that names a label or a program. The
// order is fixed (the other programs of the file in record order, then the labels of
// the line's own program from START to END-1, the first match winning); the index keeps
// that order while answering each name in a few comparisons.
#include "image/AdrResolve.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "store/Engines.h"

namespace {

// Each table answers a name with the first of its places in the fixed order (and, for
// the program names, the second too, for a program that looks up its own name). The
// names are copied side by side into one buffer and found through an open hash table:
// a lookup hashes the name once and compares it with the one name of its slot, rather
// than reaching into the scattered line records at every step.
template <class Ch>
struct NameIndex {
  using Str = std::basic_string<Ch>;
  using View = std::basic_string_view<Ch>;
  struct Entry {
    uint32_t from;  // the name's place in the buffer
    uint32_t size;
    int at;      // the first labelled line, or program record, of the name
    int second;  // the next program record of the same name, or -1
  };
  struct Table {
    Str names;
    std::vector<Entry> entries;
    std::vector<uint32_t> slots;  // an entry's index + 1; 0: free
    size_t mask = 0;

    View Name(const Entry& e) const { return View(names).substr(e.from, e.size); }
    static size_t Hash(View name) {
      uint64_t h = 0xcbf29ce484222325ull;
      for (Ch c : name) h = (h ^ static_cast<uint64_t>(static_cast<std::make_unsigned_t<Ch>>(c))) * 0x100000001b3ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
    // The slots are kept at most half full: they double, and every name moves over.
    void Grow() {
      const size_t room = slots.empty() ? 16 : 2 * slots.size();
      slots.assign(room, 0);
      mask = room - 1;
      for (size_t k = 0; k < entries.size(); ++k) {
        size_t i = Hash(Name(entries[k])) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = static_cast<uint32_t>(k + 1);
      }
    }
    // Added in the fixed order: a name seen before keeps its first place.
    void Add(View name, int at) {
      if (2 * (entries.size() + 1) > slots.size()) Grow();
      size_t i = Hash(name) & mask;
      for (; slots[i] != 0; i = (i + 1) & mask) {
        Entry& e = entries[slots[i] - 1];
        if (Name(e) == name) {
          if (e.second < 0) e.second = at;
          return;
        }
      }
      entries.push_back({static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()), at, -1});
      names.append(name);
      slots[i] = static_cast<uint32_t>(entries.size());
    }
    const Entry* Find(View name) const {
      if (entries.empty()) return nullptr;
      for (size_t i = Hash(name) & mask; slots[i] != 0; i = (i + 1) & mask) {
        const Entry& e = entries[slots[i] - 1];
        if (Name(e) == name) return &e;
      }
      return nullptr;
    }
  };

  int prg = -1;
  bool built = false;
  Table labels;
  Table prgs;
  NameIndex* outer = nullptr;

  template <class Lines, class Prgs>
  void Build(const Lines& lines, const Prgs& prgList, int p) {
    prg = p;
    built = true;
    for (size_t j = 0; j < prgList.size(); ++j) {
      if (!prgList[j].PrgName.empty()) prgs.Add(prgList[j].PrgName, static_cast<int>(j));
    }
    if (p < 0 || static_cast<size_t>(p) >= prgList.size()) return;
    const int s = prgList[static_cast<size_t>(p)].StartLine < 0 ? 0 : prgList[static_cast<size_t>(p)].StartLine;
    const int e = std::min<long long>(prgList[static_cast<size_t>(p)].EndLine, static_cast<long long>(lines.size()));
    for (int i = s; i < e; ++i) {
      const auto& label = lines[static_cast<size_t>(i)].LabelStr;
      if (!label.empty()) labels.Add(label.view(), i);
    }
  }

  int OtherPrg(View name) const {
    const Entry* e = prgs.Find(name);
    if (e == nullptr) return -1;
    return e->at != prg ? e->at : e->second;
  }
  int Label(View name) const {
    const Entry* e = labels.Find(name);
    return e == nullptr ? -1 : e->at;
  }
};

NameIndex<wchar_t>* g_scopeW = nullptr;
NameIndex<char>* g_scopeA = nullptr;

template <class Ch>
NameIndex<Ch>*& Current() {
  if constexpr (sizeof(Ch) == 1) {
    return g_scopeA;
  } else {
    return g_scopeW;
  }
}

template <class Ch>
void BuildFor(NameIndex<Ch>& ix, int prg) {
  using T = LineStoreTraits<Ch>;
  ix.Build(T::Lines(), T::Prgs(), prg);
}

// The index of the open scope when it serves this program, else one built for the call.
template <class Ch, class F>
AdrNameHit WithIndex(int prg, F&& f) {
  NameIndex<Ch>* cur = Current<Ch>();
  if (cur != nullptr && cur->prg == prg) {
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
    int line = ix.Label(name);
    return line < 0 ? AdrNameHit{} : LabelHit<Ch>(line);
  });
}

template <class Ch>
AdrNameHit FindAdrNameT(int prg, std::basic_string_view<Ch> name) {
  using T = LineStoreTraits<Ch>;
  return WithIndex<Ch>(prg, [&](const NameIndex<Ch>& ix) {
    int other = ix.OtherPrg(name);
    if (other >= 0) {
      AdrNameHit h;
      h.kind = AdrNameKind::kOtherPrg;
      h.index = other;
      h.address = T::Prgs()[static_cast<size_t>(other)].GetAbAdrAtStart();
      return h;
    }
    int line = ix.Label(name);
    return line < 0 ? AdrNameHit{} : LabelHit<Ch>(line);
  });
}

}  // namespace

AdrNameHit FindAdrNameW(int prg, std::wstring_view name) { return FindAdrNameT<wchar_t>(prg, name); }
AdrNameHit FindAdrNameA(int prg, std::string_view name) { return FindAdrNameT<char>(prg, name); }
AdrNameHit FindLabelW(int prg, std::wstring_view name) { return FindLabelT<wchar_t>(prg, name); }
AdrNameHit FindLabelA(int prg, std::string_view name) { return FindLabelT<char>(prg, name); }

// The scope owns its index; the current pointers only borrow it, and an inner scope
// hands the outer one back when it ends.
struct AdrNameScope::Impl {
  std::unique_ptr<NameIndex<wchar_t>> w;
  std::unique_ptr<NameIndex<char>> a;
};

AdrNameScope::AdrNameScope(bool wide, int prg) : impl_(std::make_unique<Impl>()) {
  if (wide) {
    impl_->w = std::make_unique<NameIndex<wchar_t>>();
    impl_->w->prg = prg;
    impl_->w->outer = g_scopeW;
    g_scopeW = impl_->w.get();
  } else {
    impl_->a = std::make_unique<NameIndex<char>>();
    impl_->a->prg = prg;
    impl_->a->outer = g_scopeA;
    g_scopeA = impl_->a.get();
  }
}

AdrNameScope::~AdrNameScope() {
  if (impl_->w) g_scopeW = impl_->w->outer;
  if (impl_->a) g_scopeA = impl_->a->outer;
}

// The fields of the record itself are asked first: the opcode's text lies apart from
// it, and most lines hold no literal.
bool LineTakesLiteralW(const SrcDataW& line) {
  return !line.vecLiteral.empty() && line.word_kazu != 0 && !line.OpStr.empty();
}
bool LineTakesLiteralA(const SrcDataA& line) {
  return !line.vecLiteral.empty() && line.word_kazu != 0 && !line.OpStr.empty();
}
