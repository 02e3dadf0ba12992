// Reading and writing the texts of a line record without copies. A field converts to
// a view; a pass looks at the view and stores a text only when it differs from what
// the field holds, so a line that a pass leaves as it is costs no heap block. A view
// may point into the very field it is stored into: the field copies before it frees.
#pragma once
#include <cstddef>
#include <string_view>

#include "store/CompactStr.h"

namespace ftext {

template <class Ch>
using View = std::basic_string_view<Ch>;

template <class Ch>
bool IsBlankTab(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

// Stores v unless the field already holds that text.
template <class Ch>
void Set(CompactStr<Ch>& field, View<Ch> v) {
  if (field.view() != v) field = v;
}

// The text from pos on; past the end, the empty text.
template <class Ch>
View<Ch> From(View<Ch> s, size_t pos) {
  return pos >= s.size() ? View<Ch>() : s.substr(pos);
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

}  // namespace ftext
