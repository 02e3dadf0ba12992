// The character classes and number texts that checks of every stage share, for narrow
// (CP932 bytes, where these classes are ASCII) and wide text alike.
#pragma once
#include <string>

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

}  // namespace chtext
