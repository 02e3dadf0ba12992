// Finding the keywords START, END and RET in a line's text, before any field split.
// A keyword counts only where it stands as a word of the instruction part: never
// inside a longer word (ENDLP, STARTV, RESTART), never inside a character constant
// ('LET''S START.') and never in the trailing comment. The passes and their hints go
// further: a keyword counts only as the line's opcode (OpcodeHolds), since a label
// or an operand may be named END, START or RET (JPL END ... END RET). What must stand
// next to it (a blank before, a blank or the end after, a glued semicolon, a full-width
// blank) is the caller's form. Narrow text is CP932: a keyword is looked for only where
// a character begins, so the trail byte of a two-byte character never starts one.
#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/CodePage.h"
#include "store/BasicData.h"
#include "store/CharText.h"

namespace kw {

template <class Ch>
bool IsWordCh(Ch c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

using chtext::IsBlankTab;

// Where a keyword was met: the text, its position, its length and the start of the
// character before it (npos at the start of the text).
template <class Ch>
struct Hit {
  using View = std::basic_string_view<Ch>;
  View s;
  size_t at;
  size_t len;
  size_t prev;

  size_t Next() const { return at + len; }
  bool PrevSingle() const { return prev != View::npos && at - prev == 1; }
  bool PrevWord() const { return PrevSingle() && IsWordCh(s[prev]); }
  bool PrevBlankTab() const { return PrevSingle() && IsBlankTab(s[prev]); }
  bool PrevBlank() const { return PrevSingle() && s[prev] == Ch(' '); }
  bool PrevZenSpace() const {
    if (prev == View::npos) return false;
    if constexpr (sizeof(Ch) > 1) {
      return s[prev] == Ch(0x3000);
    } else {
      return at - prev == 2 && static_cast<unsigned char>(s[prev]) == 0x81 && s[prev + 1] == 0x40;
    }
  }
  bool NextEnd() const { return Next() >= s.size(); }
  bool NextWord() const { return !NextEnd() && IsWordCh(s[Next()]); }
  bool NextBlankTab() const { return !NextEnd() && IsBlankTab(s[Next()]); }
  bool NextIs(Ch c) const { return !NextEnd() && s[Next()] == c; }
  bool NextZenSpace() const {
    if (NextEnd()) return false;
    if constexpr (sizeof(Ch) > 1) {
      return s[Next()] == Ch(0x3000);
    } else {
      return Next() + 1 < s.size() && static_cast<unsigned char>(s[Next()]) == 0x81 && s[Next() + 1] == 0x40;
    }
  }
  // The keyword as a whole word: nothing of a longer word on either side.
  bool Whole() const { return !PrevWord() && !NextWord(); }
};

// The number of units of the character that begins at i (two for a CP932 pair), as
// the code page reads it: a lead byte pairs only with a byte it makes a character with,
// so a blank after a stray lead byte still ends the word, and a label that ends in one
// keeps the keyword after it.
template <class Ch>
size_t CharWidth(std::basic_string_view<Ch> s, size_t i) {
  if constexpr (sizeof(Ch) == 1) {
    return plat::Cp932Step(s, i);
  } else {
    return 1;
  }
}

// Whether `word` stands at i and `accept` agrees. The first character is compared
// alone first: most places of a line start no keyword.
template <class Ch, class Accept>
bool StandsAt(std::basic_string_view<Ch> s, size_t i, size_t prev, std::basic_string_view<Ch> word, Accept accept) {
  if (!word.empty() && s[i] != word[0]) return false;
  return s.substr(i, word.size()) == word && accept(Hit<Ch>{s, i, word.size(), prev});
}

// Whether `word` is spelt at i (a word that would run past the end is not).
template <class Ch>
bool SpeltAt(std::basic_string_view<Ch> s, size_t i, std::basic_string_view<Ch> word) {
  if (word.size() > s.size() - i) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (s[i + k] != word[k]) return false;
  }
  return true;
}

// Whether any of the words is spelt anywhere in `s`, whatever stands around it: in a
// constant, in the comment, glued to a longer word or begun on a trail byte. Where none
// is, the line holds none of the keywords, and most lines hold none: a pass asks it of
// every line. Built once, it reads only some characters of a text. It looks at the last
// character of a window as long as the shortest word; a character that stands in no
// word's first letters moves the window past it, one that stands in them moves it no
// further than to where that letter could belong to a word, and only a window whose last
// character can end a word's first letters is compared with the words.
template <class Ch, size_t N>
class Speller {
 public:
  explicit Speller(const std::basic_string_view<Ch> (&words)[N]) {
    for (size_t k = 0; k < N; ++k) {
      words_[k] = words[k];
      if (k == 0 || words[k].size() < m_) m_ = words[k].size();
    }
    if (m_ > 64) m_ = 64;
    for (unsigned char& sh : shift_) sh = static_cast<unsigned char>(m_);
    high_ = m_;
    for (size_t k = 0; k < N; ++k) {
      for (size_t j = 0; j < m_; ++j) {
        const auto c = static_cast<std::make_unsigned_t<Ch>>(words[k][j]);
        const size_t sh = m_ - 1 - j;
        if (c < 128) {
          if (sh < shift_[c]) shift_[c] = static_cast<unsigned char>(sh);
        } else if (sh < high_) {
          high_ = sh;
        }
      }
    }
  }

  bool AnyIn(std::basic_string_view<Ch> s) const {
    if (m_ == 0) return true;  // an empty word is spelt everywhere
    if (s.size() < m_) return false;
    size_t pos = m_ - 1;
    while (pos < s.size()) {
      const auto c = static_cast<std::make_unsigned_t<Ch>>(s[pos]);
      const size_t sh = c < 128 ? shift_[c] : high_;
      if (sh != 0) {
        pos += sh;
        continue;
      }
      const size_t at = pos - (m_ - 1);
      for (size_t k = 0; k < N; ++k) {
        if (SpeltAt<Ch>(s, at, words_[k])) return true;
      }
      ++pos;
    }
    return false;
  }

 private:
  std::basic_string_view<Ch> words_[N];
  size_t m_ = 0;     // the length of the window: the shortest word's (at most 64)
  size_t high_ = 0;  // the move for a character past ASCII
  unsigned char shift_[128];
};

// The units of a field separator at i: a blank, a tab, or a full-width blank (which
// the learner meant as a blank, and which the hints explain); 0 for anything else.
template <class Ch>
size_t SeparatorAt(std::basic_string_view<Ch> s, size_t i) {
  if (i >= s.size()) return 0;
  if (IsBlankTab(s[i])) return 1;
  if constexpr (sizeof(Ch) > 1) {
    return s[i] == Ch(0x3000) ? 1 : 0;
  } else {
    return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 && s[i + 1] == 0x40 ? 2 : 0;
  }
}

// Where a line's opcode field begins and where the character before it begins (npos at
// the start of the text); `at` is npos when the line has no opcode.
struct Field {
  size_t at;
  size_t prev;
};

// The opcode field of `s`: the first word after the leading separators, or, when the
// line begins with a word (its label), the word after it. A word standing alone is
// taken for the opcode wherever it stands: a label needs an opcode after it, so a
// line of one word in the first column is an opcode that has lost its blank. A
// semicolon ends the instruction part.
template <class Ch>
Field OpcodeField(std::basic_string_view<Ch> s) {
  constexpr size_t npos = std::basic_string_view<Ch>::npos;
  size_t i = 0;
  size_t prev = npos;
  auto pass = [&](bool separators) {
    while (i < s.size()) {
      const size_t sep = SeparatorAt<Ch>(s, i);
      if ((sep != 0) != separators || (!separators && s[i] == Ch(';'))) break;
      prev = i;
      i += separators ? sep : CharWidth<Ch>(s, i);
    }
  };
  const bool labelled = SeparatorAt<Ch>(s, 0) == 0;
  if (labelled) pass(false);
  const size_t firstEnd = i;
  pass(true);
  if (i < s.size() && s[i] != Ch(';')) return {i, prev};
  if (labelled && firstEnd > 0) return {0, npos};
  return {npos, npos};
}

// Which of the words stands as the opcode of `s` with `accept` agreeing: bit k for
// words[k] (one at most, as no word begins another).
template <class Ch, class Accept, size_t N>
unsigned OpcodeHolds(std::basic_string_view<Ch> s, const std::basic_string_view<Ch> (&words)[N], Accept accept) {
  static_assert(N < 32, "one bit a word");
  const Field f = OpcodeField<Ch>(s);
  if (f.at == std::basic_string_view<Ch>::npos) return 0;
  for (size_t k = 0; k < N; ++k) {
    if (StandsAt<Ch>(s, f.at, f.prev, words[k], accept)) return 1u << k;
  }
  return 0;
}

// Where `word` stands as the opcode of `s` with `accept` agreeing, or npos.
template <class Ch, class Accept>
size_t OpcodeFind(std::basic_string_view<Ch> s, std::basic_string_view<Ch> word, Accept accept) {
  const Field f = OpcodeField<Ch>(s);
  if (f.at == std::basic_string_view<Ch>::npos || !StandsAt<Ch>(s, f.at, f.prev, word, accept)) {
    return std::basic_string_view<Ch>::npos;
  }
  return f.at;
}

template <class Ch, class Accept>
bool OpcodeHolds(std::basic_string_view<Ch> s, std::basic_string_view<Ch> word, Accept accept) {
  return OpcodeFind<Ch>(s, word, accept) != std::basic_string_view<Ch>::npos;
}

// The keyword as the text spells it in the character type of the line.
template <class Ch>
struct Word;
template <>
struct Word<char> {
  static constexpr std::string_view kStart = "START", kEnd = "END", kRet = "RET";
};
template <>
struct Word<wchar_t> {
  static constexpr std::wstring_view kStart = L"START", kEnd = L"END", kRet = L"RET";
};

// The forms of the passes, asked of the word where the opcode stands.
// Presence passes of the line-record engines: the word alone, whatever is beside it.
template <class Ch>
bool Bare(const Hit<Ch>& h) {
  return h.Whole();
}
// Layout passes of the line-record engines: a blank or tab before it.
template <class Ch>
bool Spaced(const Hit<Ch>& h) {
  return h.PrevBlankTab() && !h.NextWord();
}
// NH presence pass: the end of the row, a blank or a tab after it.
template <class Ch>
bool BareNH(const Hit<Ch>& h) {
  return !h.PrevWord() && (h.NextEnd() || h.NextBlankTab());
}
// NH layout pass: a blank or tab before, the end of the row, a blank or a tab after.
template <class Ch>
bool SpacedNH(const Hit<Ch>& h) {
  return h.PrevBlankTab() && (h.NextEnd() || h.NextBlankTab());
}
// Hints: " K;", "K　" and "　K".
template <class Ch>
bool GluedSemicolon(const Hit<Ch>& h) {
  return h.PrevBlank() && h.NextIs(Ch(';'));
}
template <class Ch>
bool ZenAfter(const Hit<Ch>& h) {
  return !h.PrevWord() && h.NextZenSpace();
}
template <class Ch>
bool ZenBefore(const Hit<Ch>& h) {
  return h.PrevZenSpace() && !h.NextWord();
}

// An NH row: the text up to its NUL, at most 80 characters, never past the row.
inline std::string_view RowNH(const char (&row)[81]) { return std::string_view(row, strnlen(row, sizeof row - 1)); }
inline bool IsEndRowNH(const char (&row)[81]) { return static_cast<unsigned char>(row[0]) == 0xFF; }
// The number of NH line rows before the end row, walked by count.
inline int RowCountNH() {
  int n = 0;
  while (n < kNhLines && !IsEndRowNH(BasicDataP->ChHLine[n])) ++n;
  return n;
}

}  // namespace kw
