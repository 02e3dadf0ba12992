// The one name lookup behind every address that names a label or a program. The
// order is fixed (the other programs of the file in record order, then the labels of
// the line's own program from START to END-1, the first match winning); the index keeps
// that order while answering each name in constant time.
#include "image/AdrResolve.h"

#include <unordered_map>
#include <vector>

#include "store/Engines.h"

namespace {

template <class Ch>
struct NameIndex {
  using Str = std::basic_string<Ch>;
  using View = std::basic_string_view<Ch>;

  int prg = -1;
  // The first labelled line of the program for each label.
  std::unordered_map<Str, int> labels;
  // Every program bearing a name, in record order (duplicate names are possible).
  std::unordered_map<Str, std::vector<int>> prgs;
  NameIndex* outer = nullptr;

  template <class Lines, class Prgs>
  void Build(const Lines& lines, const Prgs& prgList, int p) {
    prg = p;
    for (size_t j = 0; j < prgList.size(); ++j) {
      if (!prgList[j].PrgName.empty()) prgs[Str(prgList[j].PrgName)].push_back(static_cast<int>(j));
    }
    if (p < 0 || static_cast<size_t>(p) >= prgList.size()) return;
    const int s = prgList[static_cast<size_t>(p)].StartLine;
    const int e = prgList[static_cast<size_t>(p)].EndLine;
    for (int i = s < 0 ? 0 : s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
      const auto& label = lines[static_cast<size_t>(i)].LabelStr;
      if (!label.empty()) labels.emplace(label.str(), i);
    }
  }

  int OtherPrg(View name) const {
    auto it = prgs.find(Str(name));
    if (it == prgs.end()) return -1;
    for (int j : it->second) {
      if (j != prg) return j;
    }
    return -1;
  }
  int Label(View name) const {
    auto it = labels.find(Str(name));
    return it == labels.end() ? -1 : it->second;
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
  if (cur != nullptr && cur->prg == prg) return f(*cur);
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
    BuildFor(*impl_->w, prg);
    impl_->w->outer = g_scopeW;
    g_scopeW = impl_->w.get();
  } else {
    impl_->a = std::make_unique<NameIndex<char>>();
    BuildFor(*impl_->a, prg);
    impl_->a->outer = g_scopeA;
    g_scopeA = impl_->a.get();
  }
}

AdrNameScope::~AdrNameScope() {
  if (impl_->w) g_scopeW = impl_->w->outer;
  if (impl_->a) g_scopeA = impl_->a->outer;
}

bool LineTakesLiteralW(const SrcDataW& line) {
  return !line.OpStr.empty() && line.word_kazu != 0 && !line.vecLiteral.empty();
}
bool LineTakesLiteralA(const SrcDataA& line) {
  return !line.OpStr.empty() && line.word_kazu != 0 && !line.vecLiteral.empty();
}
