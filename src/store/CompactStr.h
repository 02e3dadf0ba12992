// The text of a line record's field. A file of 200,000 lines holds some 26 texts per
// line, most of them empty; a std::basic_string costs 32 bytes even when empty, this
// costs one pointer and a heap block only when it holds something. It reads like a
// std::basic_string (it converts to one and to a string view), so passes copy a field
// into a local string, work on it and assign it back. A copy of a text shares its
// block (the passes copy whole fields into others: the work text, the kept text), and
// a shared block is copied only when written through [].
// A text can carry a mark: a pass that walks the same lines again and again marks a
// text it has found settled, and passes over it later; any change of the text drops
// the mark, so a stale mark cannot be. The meaning of a field's mark belongs to the
// one pass that sets it. A copy of a marked text is the same text and carries it.
// A text can be the tail of another's block: the passes cut a line down from the left
// (the line without its first blanks, the part after the label, the operands), and
// each of these ends where the line ends. Such a text shares the block and its
// terminator and keeps where it starts in the pointer's top bits, which no user-space
// address uses on a 64-bit host (AddressSanitizer's included). Elsewhere, and where the
// pool is switched off, a tail is an own copy.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "store/TextPool.h"

template <class Ch>
class CompactStr {
 public:
  using value_type = Ch;
  using size_type = size_t;
  using View = std::basic_string_view<Ch>;
  using Str = std::basic_string<Ch>;
  static constexpr size_t npos = Str::npos;

  CompactStr() = default;
  // Explicit, so that comparing with a literal or a string has one meaning.
  explicit CompactStr(View v) { Set(v); }
  explicit CompactStr(const Ch* s) { Set(View(s)); }
  explicit CompactStr(const Str& s) { Set(View(s)); }
  CompactStr(const CompactStr& o) { Share(o); }
  CompactStr(CompactStr&& o) noexcept : block_(o.block_) { o.block_ = nullptr; }
  ~CompactStr() { Free(); }

  CompactStr& operator=(const CompactStr& o) {
    if (Unmarked() != o.Unmarked()) {
      Free();
      Share(o);
    }
    return *this;
  }
  CompactStr& operator=(CompactStr&& o) noexcept {
    if (this != &o) {
      Free();
      block_ = o.block_;
      o.block_ = nullptr;
    }
    return *this;
  }
  CompactStr& operator=(View v) {
    Set(v);
    return *this;
  }
  CompactStr& operator=(const Ch* s) { return *this = View(s); }
  CompactStr& operator=(const Str& s) { return *this = View(s); }
  CompactStr& operator=(Ch c) { return *this = View(&c, 1); }
  // The text whose units are the given bytes, each as its own value: a reader widens
  // an ASCII line straight into its block, with no wide copy on the way.
  void SetWidened(std::string_view bytes) { Lay(bytes); }

  size_t size() const { return block_ ? Len() : 0; }
  size_t length() const { return size(); }
  // The empty text has no block (every store of an empty text frees it), so asking
  // needs no read of the block.
  bool empty() const { return block_ == nullptr; }
  // Always terminated, as the fixed character rows of the records were.
  const Ch* c_str() const { return block_ ? Data() : kEmpty; }
  const Ch* data() const { return c_str(); }
  const Ch* begin() const { return c_str(); }
  const Ch* end() const { return c_str() + size(); }
  View view() const { return View(c_str(), size()); }
  Str str() const { return Str(view()); }
  operator View() const { return view(); }
  operator Str() const { return str(); }

  // Reading at size() gives the terminator, as with std::basic_string.
  Ch operator[](size_t i) const { return c_str()[i]; }
  // The empty text has no block: its terminator is read through a spare cell.
  Ch& operator[](size_t i) {
    if (block_ == nullptr) {
      static Ch spare;
      spare = Ch();
      return spare;
    }
    // The character may be changed through the reference: the block becomes this
    // text's own, and its mark goes.
    if (Refs() > 1) Set(view());
    Unmark();
    return Data()[i];
  }

  // The mark is the low bit of the block pointer (blocks are at least 8-aligned), so
  // a pass can ask for it without reading the block.
  bool Marked() const { return (reinterpret_cast<uintptr_t>(block_) & kMark) != 0; }
  // The empty text has no block and keeps no mark.
  void Mark() {
    if (block_ != nullptr) block_ = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(block_) | kMark);
  }

  // Whether the two are one text of one block (a copy of the other), asked without
  // reading the block: then they are equal.
  bool SameAs(const CompactStr& o) const { return Unmarked() == o.Unmarked(); }

  // This text becomes `from`'s text from `pos` on (the empty text past its end). The
  // tail shares `from`'s block where it can; `from` may be this text itself.
  void SetTail(const CompactStr& from, size_t pos) {
    const size_t n = from.size();
    if (pos >= n) {
      Free();
      return;
    }
    if (pos == 0) {
      *this = from;
      return;
    }
    if (char* tail = TailOf(from, pos)) {
      if (tail != Unmarked()) TakeTail(from, tail);
      return;
    }
    Set(from.view().substr(pos));
  }
  // This text becomes v, a part of `from`'s text (v points into it), unless it holds
  // that text already: the same as storing v, but a part that runs to the end of
  // `from` is its tail, as SetTail makes it. Each text is read once, for the passes
  // store such parts on every line.
  void SetPartOf(const CompactStr& from, View v) {
    const size_t n = size();
    if (n == v.size() && (n == 0 || Data() == v.data() || View(Data(), n) == v)) return;
    if (!v.empty() && from.block_ != nullptr) {
      const Ch* whole = from.Data();
      if (v.data() >= whole && v.data() + v.size() == whole + from.Len()) {
        const size_t pos = static_cast<size_t>(v.data() - whole);
        if (pos == 0) {
          *this = from;
          return;
        }
        // Not this text's own tail already: that would be equal.
        if (char* tail = TailOf(from, pos)) {
          TakeTail(from, tail);
          return;
        }
      }
    }
    Set(v);
  }
  Ch front() const { return c_str()[0]; }
  Ch back() const { return c_str()[size() - 1]; }

  size_t find(View v, size_t pos = 0) const { return view().find(v, pos); }
  size_t find(Ch c, size_t pos = 0) const { return view().find(c, pos); }
  size_t rfind(View v, size_t pos = npos) const { return view().rfind(v, pos); }
  size_t rfind(Ch c, size_t pos = npos) const { return view().rfind(c, pos); }
  size_t find_first_of(View v, size_t pos = 0) const { return view().find_first_of(v, pos); }
  size_t find_first_not_of(View v, size_t pos = 0) const { return view().find_first_not_of(v, pos); }
  size_t find_last_of(View v, size_t pos = npos) const { return view().find_last_of(v, pos); }
  size_t find_last_not_of(View v, size_t pos = npos) const { return view().find_last_not_of(v, pos); }
  bool starts_with(View v) const { return view().starts_with(v); }
  bool ends_with(View v) const { return view().ends_with(v); }
  int compare(View v) const { return view().compare(v); }
  // Past the end gives the empty text: no position arithmetic of a pass may throw.
  Str substr(size_t pos = 0, size_t n = npos) const {
    View v = view();
    if (pos >= v.size()) return Str();
    return Str(v.substr(pos, n));
  }

  void clear() { Free(); }
  CompactStr& operator+=(View v) {
    Str s = str();
    s.append(v);
    return *this = s;
  }
  CompactStr& operator+=(const Ch* s) { return *this += View(s); }
  CompactStr& operator+=(const Str& s) { return *this += View(s); }
  CompactStr& operator+=(Ch c) { return *this += View(&c, 1); }
  void push_back(Ch c) { *this += c; }
  CompactStr& erase(size_t pos = 0, size_t n = npos) { return Edit([&](Str& s) { if (pos < s.size()) s.erase(pos, n); }); }
  CompactStr& insert(size_t pos, View v) { return Edit([&](Str& s) { s.insert(std::min(pos, s.size()), v); }); }
  CompactStr& replace(size_t pos, size_t n, View v) {
    return Edit([&](Str& s) { if (pos <= s.size()) s.replace(pos, n, v); });
  }
  void resize(size_t n, Ch c = Ch()) {
    Edit([&](Str& s) { s.resize(n, c); });
  }

  friend bool operator==(const CompactStr& a, View b) { return a.view() == b; }
  friend bool operator==(const CompactStr& a, const CompactStr& b) { return a.view() == b.view(); }
  friend auto operator<=>(const CompactStr& a, View b) { return a.view() <=> b; }
  friend Str operator+(const CompactStr& a, View b) {
    Str s = a.str();
    s.append(b);
    return s;
  }
  friend Str operator+(View a, const CompactStr& b) {
    Str s(a);
    s.append(b.view());
    return s;
  }
  friend Str operator+(const CompactStr& a, Ch c) { return a + View(&c, 1); }
  friend Str operator+(const CompactStr& a, const CompactStr& b) { return a + b.view(); }
  friend std::basic_ostream<Ch>& operator<<(std::basic_ostream<Ch>& os, const CompactStr& s) { return os << s.view(); }

 private:
  // One block: the length, then the characters and a terminator.
  using Len_t = uint32_t;
  // The length word, then the count of texts sharing the block.
  static constexpr size_t kHead = 2 * sizeof(Len_t);
  static_assert(kHead % alignof(Ch) == 0);
  static constexpr Ch kEmpty[1] = {Ch()};
  char* block_ = nullptr;

  static constexpr uintptr_t kMark = 1;
  static constexpr bool kTails = PLENKOR_TEXT_POOL != 0 && sizeof(uintptr_t) == 8;
  // A tail keeps its start in the pointer's top 16 bits; a 32-bit pointer has none to
  // spare (there the shift is never used, but it must still be a valid one).
  static constexpr unsigned kOffShift = kTails ? 48 : 0;
  static constexpr size_t kMaxOff = 0xFFFF;
  static constexpr uintptr_t kAddr = kTails ? (uintptr_t(1) << kOffShift) - 1 : ~uintptr_t(0);
  // The pointer without its mark: the block and, for a tail, where it starts.
  char* Unmarked() const { return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(block_) & ~kMark); }
  char* Block() const { return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(block_) & kAddr & ~kMark); }
  // Characters of the block before this text: 0 but for a tail.
  size_t Off() const {
    if constexpr (kTails) {
      return static_cast<size_t>(reinterpret_cast<uintptr_t>(block_) >> kOffShift);
    } else {
      return 0;
    }
  }
  void Unmark() { block_ = Unmarked(); }
  // The pointer of `from`'s tail from `pos` on (0 < pos < from's size), null where no
  // tail can be.
  static char* TailOf([[maybe_unused]] const CompactStr& from, [[maybe_unused]] size_t pos) {
    if constexpr (kTails) {
      const uintptr_t at = reinterpret_cast<uintptr_t>(from.Block());
      const size_t off = from.Off() + pos;
      if ((at >> kOffShift) == 0 && off <= kMaxOff) {
        return reinterpret_cast<char*>(at | (static_cast<uintptr_t>(off) << kOffShift));
      }
    }
    return nullptr;
  }
  // This text becomes `tail`, a tail of `from`'s block.
  void TakeTail(const CompactStr& from, char* tail) {
    // The count first: `from` may hold the only other reference, or be this text.
    from.AddRef();
    Free();
    block_ = tail;
  }
  // The length of the whole block's text.
  size_t BlockLen() const {
    Len_t n;
    std::memcpy(&n, Block(), sizeof n);
    return n;
  }
  size_t Len() const { return BlockLen() - Off(); }
  Len_t Refs() const {
    Len_t n;
    std::memcpy(&n, Block() + sizeof(Len_t), sizeof n);
    return n;
  }
  void SetRefs(Len_t n) { std::memcpy(Block() + sizeof(Len_t), &n, sizeof n); }
  void AddRef() const {
    Len_t n;
    std::memcpy(&n, Block() + sizeof(Len_t), sizeof n);
    ++n;
    std::memcpy(Block() + sizeof(Len_t), &n, sizeof n);
  }
  void Share(const CompactStr& o) {
    block_ = o.block_;
    if (block_ != nullptr) AddRef();
  }
  Ch* Data() const { return reinterpret_cast<Ch*>(Block() + kHead) + Off(); }
  static size_t BlockBytes(size_t len) { return kHead + (len + 1) * sizeof(Ch); }
  void Free() {
    if (block_ != nullptr) {
      const Len_t refs = Refs();
      if (refs > 1) {
        SetRefs(refs - 1);
      } else {
        textpool::Put(Block(), BlockBytes(BlockLen()));
      }
    }
    block_ = nullptr;
  }
  void Set(View v) { Lay(v); }
  // A fresh block holding `v`'s units; narrower units are taken as unsigned values.
  template <class V>
  void Lay(V v) {
    if (v.empty()) {
      Free();
      return;
    }
    const Len_t n = static_cast<Len_t>(v.size());
    char* b = textpool::Get(BlockBytes(n));
    std::memcpy(b, &n, sizeof n);
    const Len_t one = 1;
    std::memcpy(b + sizeof n, &one, sizeof one);
    Ch* d = reinterpret_cast<Ch*>(b + kHead);
    using From = typename V::value_type;
    if constexpr (sizeof(From) == sizeof(Ch)) {
      std::copy(v.begin(), v.begin() + n, d);
    } else {
      Widen(reinterpret_cast<const std::make_unsigned_t<From>*>(v.data()), n, d);
    }
    d[n] = Ch();
    // The source may be this text itself.
    Free();
    block_ = b;
  }
  // The block is fresh, so it cannot overlap the units: told so, the compiler widens
  // many units a step, as a reader widens every line of a file.
  template <class U>
  static void Widen(const U* __restrict from, size_t n, Ch* __restrict to) {
    for (size_t i = 0; i < n; ++i) to[i] = static_cast<Ch>(from[i]);
  }
  template <class F>
  CompactStr& Edit(F f) {
    Str s = str();
    f(s);
    return *this = s;
  }
};
