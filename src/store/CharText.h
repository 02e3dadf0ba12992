// The character classes and number texts that checks of every stage share, for narrow
// (CP932 bytes, where these classes are ASCII) and wide text alike.
#pragma once
#include <cstddef>
#include <string>

#include "store/TextHelpers.h"

namespace chtext {

template <class Ch>
constexpr bool IsDigit(Ch c) {
  return c >= Ch('0') && c <= Ch('9');
}
template <class Ch>
constexpr bool IsCap(Ch c) {
  return c >= Ch('A') && c <= Ch('Z');
}
template <class Ch>
constexpr bool IsHexDigit(Ch c) {
  return IsDigit(c) || (c >= Ch('A') && c <= Ch('F'));
}
template <class Ch>
constexpr bool IsBlankTab(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

// A number in decimal, in the text width of the message it goes into.
template <class Ch>
std::basic_string<Ch> Num(long long n) {
  if constexpr (sizeof(Ch) == 1) {
    return std::to_string(n);
  } else {
    return std::to_wstring(n);
  }
}

// The character at i, or the terminator past the end.
template <class S>
auto At(const S& s, size_t i) -> typename S::value_type {
  return i < s.size() ? s[i] : typename S::value_type();
}

template <class Ch>
std::basic_string<Ch> Trim(std::basic_string<Ch> s) {
  if constexpr (sizeof(Ch) == 1) {
    return TrimA(std::move(s));
  } else {
    return TrimW(std::move(s));
  }
}

// "GR", a digit 0 to 7, then the end, a blank, a tab or a comma: a register name
// written where a label belongs.
template <class S>
bool IsRegName(const S& s) {
  using Ch = typename S::value_type;
  Ch c = At(s, 3);
  return At(s, 0) == Ch('G') && At(s, 1) == Ch('R') && At(s, 2) >= Ch('0') && At(s, 2) <= Ch('7') &&
         (c == Ch() || IsBlankTab(c) || c == Ch(','));
}

}  // namespace chtext
