// Small pieces the operand passes share: texts from the CP932 message tables in the
// character type of an engine, the line range of a program, and the character tests
// the operand passes agree on.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "store/CharText.h"
#include "store/Engines.h"
#include "store/TextHelpers.h"

namespace oprnd {

// A message table keeps one CP932 text; the wide engines print it widened.
template <class Ch>
std::basic_string<Ch> Txt(const char* cp932) {
  if constexpr (sizeof(Ch) == 1) {
    return std::string(cp932);
  } else {
    return MbStrToWStr(cp932);
  }
}

using chtext::Num;

using chtext::IsBlankTab;
using chtext::Trim;

// Compares a text of either width with an ASCII mnemonic.
template <class Ch>
bool SameAscii(std::basic_string_view<Ch> s, std::string_view ascii) {
  if (s.size() != ascii.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != static_cast<Ch>(static_cast<unsigned char>(ascii[i]))) return false;
  }
  return true;
}

}  // namespace oprnd
