// Reading and writing the texts of a line record without copies. A field converts to
// a view; a pass looks at the view and stores a text only when it differs from what
// the field holds, so a line that a pass leaves as it is costs no heap block. A view
// may point into the very field it is stored into: the field copies before it frees.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "store/CharText.h"
#include "store/CompactStr.h"

namespace ftext {

template <class Ch>
using View = std::basic_string_view<Ch>;

using chtext::IsBlankTab;

// Stores v unless the field already holds that text.
template <class Ch>
void Set(CompactStr<Ch>& field, View<Ch> v) {
  if (field.view() != v) field = v;
}

// Stores the other field's text, sharing its block, unless the field holds it already.
template <class Ch>
void Set(CompactStr<Ch>& field, const CompactStr<Ch>& from) {
  if (!field.SameAs(from) && field.view() != from.view()) field = from;
}

// Equal texts, compared inline: the fields the passes compare are a few characters
// long, shorter than the set-up of a library compare.
template <class Ch>
bool Same(View<Ch> a, View<Ch> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Equal texts: a text compared with a view of itself (a field and its own tail, a
// field read again) needs no look at its characters.
template <class Ch>
bool Equal(View<Ch> a, View<Ch> b) {
  return a.size() == b.size() && (a.data() == b.data() || a == b);
}

// Stores v, a part of `from`'s text (the view points into it), unless the field holds
// that text already. A part that runs to the end of `from` shares its block.
template <class Ch>
void SetPart(CompactStr<Ch>& field, const CompactStr<Ch>& from, View<Ch> v) {
  field.SetPartOf(from, v);
}

// Short texts that come back from line to line (mnemonics, registers, small numbers)
// stored once: a field set through the cache shares the block of a recent equal text
// the cache stored. A pass keeps one for its walk; the texts are the same either way.
// Each text has two places, a pair: the text met last in the first, the one before it
// in the second, so two texts of one pair that come by turns (ADDA and ADDL, as a file
// often has them) are each stored once.
template <class Ch, size_t N = 256>
class Recent {
  static_assert(N >= 2 && (N & (N - 1)) == 0, "pairs of places, found by the top bits of a hash");

 public:
  void Set(CompactStr<Ch>& field, View<Ch> v) {
    if (v.empty() || v.size() > kShort) {
      if (field.view() != v) field = v;
      return;
    }
    if (Same(field.view(), v)) return;
    const size_t at = Place(v);
    CompactStr<Ch>& kept = kept_[at];
    if (Same(kept.view(), v)) {
      field = kept;
      return;
    }
    CompactStr<Ch>& before = kept_[at ^ 1];
    if (Same(before.view(), v)) {
      field = before;
      return;
    }
    before = std::move(kept);
    kept = v;
    field = kept;
  }

 private:
  static constexpr size_t kShort = 15;
  // Four characters and the length tell the texts that come back apart (GR1, from GR2,,
  // L0001 from L0002): the place is taken from the top bits of the product, which every
  // bit of the packed characters reaches.
  static size_t Place(View<Ch> v) {
    const size_t n = v.size();
    auto at = [&v](size_t i) { return static_cast<uint64_t>(static_cast<std::make_unsigned_t<Ch>>(v[i])); };
    const uint64_t h = n ^ (at(0) << 8) ^ (at(n / 2) << 24) ^ (at(n < 2 ? 0 : n - 2) << 40) ^
                       (at(n - 1) << 48);
    return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(N)));
  }
  CompactStr<Ch> kept_[N];
};

// The text from pos on; past the end, the empty text.
template <class Ch>
View<Ch> From(View<Ch> s, size_t pos) {
  return pos >= s.size() ? View<Ch>() : s.substr(pos);
}

// The characters below 64 a walk stops at, as bits: StopBits(' ', ',') and so on.
template <class... C>
constexpr uint64_t StopBits(C... c) {
  return ((uint64_t(1) << static_cast<unsigned>(c)) | ...);
}

// Where, from i on, the first character of `stops` (bits of characters below 64, the
// NUL not among them) stands in the n characters at p, or n. p[n] must be the
// terminator, as a field's text and a std::basic_string have it: the walk stops there
// without asking for the end at each character, and goes on over a NUL of the text.
// Most characters of a line are letters, past 64, and cost one test.
template <class Ch>
size_t FindStop(const Ch* p, size_t n, size_t i, uint64_t stops) {
  stops |= 1;
  for (;; ++i) {
    const auto u = static_cast<std::make_unsigned_t<Ch>>(p[i]);
    if (u >= 64 || ((stops >> u) & 1) == 0) continue;
    if (u != 0 || i >= n) return i;
  }
}

// Where the first blank or tab stands, or npos.
template <class Ch>
size_t FindBlank(View<Ch> s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsBlankTab(s[i])) return i;
  }
  return View<Ch>::npos;
}

// Without the blanks and tabs at the left or at the right.
template <class Ch>
View<Ch> TrimLeft(View<Ch> s) {
  size_t i = 0;
  while (i < s.size() && IsBlankTab(s[i])) ++i;
  return s.substr(i);
}
template <class Ch>
View<Ch> TrimRight(View<Ch> s) {
  size_t n = s.size();
  while (n > 0 && IsBlankTab(s[n - 1])) --n;
  return s.substr(0, n);
}

// A word of at most seven ASCII characters packed into one number (its length in the
// low byte, then a byte a character), so that a mnemonic is matched against a table by
// comparing numbers. 0 for any other text: no table word packs to 0.
template <class Ch>
constexpr uint64_t AsciiKey(View<Ch> word) {
  if (word.empty() || word.size() > 7) return 0;
  uint64_t key = word.size();
  for (size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<std::make_unsigned_t<Ch>>(word[i]);
    if (c == 0 || c > 0x7F) return 0;
    key |= static_cast<uint64_t>(c) << (8 * (i + 1));
  }
  return key;
}

}  // namespace ftext
