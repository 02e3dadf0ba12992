// A list of mnemonics looked up by packed key (ftext::AsciiKey): the keys are hashed
// into a table when the program is compiled, so a line's opcode is found in one or two
// comparisons of numbers instead of a walk over the list. A text that packs to no key (empty, longer
// than seven characters, past ASCII) is in no list, as no mnemonic is such a text.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/FieldText.h"

template <size_t N>
class MnemonicKeys {
 public:
  // wordAt(i) is the i-th mnemonic of the list.
  template <class WordAt>
  constexpr explicit MnemonicKeys(WordAt wordAt) {
    for (size_t i = 0; i < N; ++i) {
      const uint64_t key = ftext::AsciiKey<char>(wordAt(i));
      if (key == 0) continue;
      size_t h = Home(key);
      // A key met again keeps its first place in the list, as a walk would find it.
      while (slots_[h].key != 0 && slots_[h].key != key) h = (h + 1) % kSlots;
      if (slots_[h].key == 0) slots_[h] = {key, static_cast<int>(i)};
    }
  }

  // Where the text stands in the list (the first place), or -1.
  template <class Ch>
  constexpr int IndexOf(std::basic_string_view<Ch> s) const {
    const uint64_t key = ftext::AsciiKey<Ch>(s);
    if (key == 0) return -1;
    for (size_t h = Home(key);; h = (h + 1) % kSlots) {
      if (slots_[h].key == key) return slots_[h].at;
      if (slots_[h].key == 0) return -1;
    }
  }
  template <class Ch>
  constexpr bool Has(std::basic_string_view<Ch> s) const {
    return IndexOf(s) >= 0;
  }

 private:
  // At most half full, so a search ends at an empty slot after a step or two.
  static constexpr size_t kSlots = [] {
    size_t n = 8;
    while (n < 2 * N + 1) n *= 2;
    return n;
  }();
  static constexpr size_t Home(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) % kSlots; }
  struct Slot {
    uint64_t key = 0;
    int at = -1;
  };
  std::array<Slot, kSlots> slots_{};
};

// The table of a plain list of mnemonics.
template <size_t N>
constexpr MnemonicKeys<N> KeysOf(const std::string_view (&list)[N]) {
  return MnemonicKeys<N>([&list](size_t i) { return list[i]; });
}
