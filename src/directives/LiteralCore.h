// Small cores the literal checks of every engine share: what stands after the "=",
// the scans of a decimal, hexadecimal and character literal, the part of an operand
// text before its comment, and the expansion of a message table entry. They work on
// a text of either width and print nothing.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "store/CharText.h"
#include "store/TextHelpers.h"

namespace lit {

using chtext::IsDigit;
template <class Ch>
bool IsHexCap(Ch c) {
  return IsDigit(c) || (c >= Ch('A') && c <= Ch('F'));
}
using chtext::IsBlankTab;
// What ends the digits of a literal: the end of the text (tested apart), a blank, a
// tab or a comma.
template <class Ch>
bool IsTerminator(Ch c) {
  return IsBlankTab(c) || c == Ch(',');
}

// The character at i, or the terminator when i lies past the text.
template <class Ch>
Ch At(std::basic_string_view<Ch> s, size_t i) {
  return i < s.size() ? s[i] : Ch();
}

// Blanks and tabs right after the "=" at eq go, so that "= 12" reads as "=12".
template <class Ch>
void CloseUpAt(std::basic_string<Ch>& s, size_t eq) {
  if (eq >= s.size()) return;
  size_t next = eq + 1;
  while (next < s.size() && IsBlankTab(s[next])) ++next;
  if (next > eq + 1) s.erase(eq + 1, next - eq - 1);
}
template <class Ch>
std::basic_string<Ch> CloseUpAfter(std::basic_string<Ch> s, size_t eq) {
  CloseUpAt(s, eq);
  return s;
}
template <class Ch>
std::basic_string<Ch> CloseUpAfterFirstEqual(std::basic_string<Ch> s) {
  CloseUpAt(s, s.find(Ch('=')));
  return s;
}
// Every "=" outside a character constant: the blanks of a constant are its
// characters. Each apostrophe opens or closes a constant (a doubled one inside closes
// and opens it again, so the constant goes on). In CP932 neither "'" nor "=" is ever
// the second byte of a double-byte character, so the bytes are read one by one.
template <class Ch>
std::basic_string<Ch> CloseUpAfterEveryEqual(std::basic_string<Ch> s) {
  bool inside = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == Ch('\'')) {
      inside = !inside;
    } else if (s[i] == Ch('=') && !inside) {
      CloseUpAt(s, i);
    }
  }
  return s;
}

// The operand text without its comment: the comment starts at the first ";" outside
// apostrophes; when an apostrophe stays open, at the last ";" after the last
// apostrophe, as the comment passes decide for an unclosed constant. A ";" inside a
// closed character literal belongs to the literal.
template <class Ch>
size_t CodeLength(std::basic_string_view<Ch> s) {
  // Without a ';' all of it is code, whatever its apostrophes: the library's search
  // says so in a few steps, and most operand texts hold none.
  if (s.find(Ch(';')) == s.npos) return s.size();
  bool inside = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == Ch('\'')) {
      if (inside && i + 1 < s.size() && s[i + 1] == Ch('\'')) {
        ++i;
      } else {
        inside = !inside;
      }
    } else if (s[i] == Ch(';') && !inside) {
      return i;
    }
  }
  if (inside) {
    size_t g = s.rfind(Ch(';'));
    size_t h = s.rfind(Ch('\''));
    if (g != std::basic_string_view<Ch>::npos && h < g) return g;
  }
  return s.size();
}
template <class Ch>
std::basic_string_view<Ch> CodeView(std::basic_string_view<Ch> s) {
  return s.substr(0, CodeLength(s));
}
template <class Ch>
std::basic_string<Ch> CodeOf(std::basic_string<Ch> s) {
  s.resize(CodeLength(std::basic_string_view<Ch>(s)));
  return s;
}

// Digits from p up to the end or a terminator; bad at the first other character.
struct DecScan {
  bool bad = false;
  size_t stop = 0;  // where the scan stopped: the bad character, a terminator or the end
};
template <class Ch>
DecScan ScanDec(std::basic_string_view<Ch> s, size_t p) {
  DecScan r;
  size_t i = p;
  for (; i < s.size() && !IsTerminator(s[i]); ++i) {
    if (!IsDigit(s[i])) {
      r.bad = true;
      break;
    }
  }
  r.stop = i;
  return r;
}

// Hexadecimal digits (0-9, capital A-F) from p up to the end or a terminator.
struct HexScan {
  bool bad = false;
  int count = 0;
  size_t stop = 0;
};
template <class Ch>
HexScan ScanHex(std::basic_string_view<Ch> s, size_t p) {
  HexScan r;
  size_t i = p;
  for (; i < s.size() && !IsTerminator(s[i]); ++i) {
    if (!IsHexCap(s[i])) {
      r.bad = true;
      break;
    }
    ++r.count;
  }
  r.stop = i;
  return r;
}

// The characters of a character literal from p (just after its opening apostrophe)
// up to its closing apostrophe; a doubled apostrophe is one character.
struct CharScan {
  int count = 0;
  bool closing = false;  // the count stopped at a single apostrophe
  size_t close = 0;      // position of that apostrophe, or the end
};
template <class Ch>
CharScan ScanChar(std::basic_string_view<Ch> s, size_t p) {
  CharScan r;
  size_t i = p;
  while (i < s.size()) {
    if (s[i] == Ch('\'')) {
      if (i + 1 < s.size() && s[i + 1] == Ch('\'')) {
        ++r.count;
        i += 2;
        continue;
      }
      r.closing = true;
      break;
    }
    ++r.count;
    ++i;
  }
  r.close = i < s.size() ? i : s.size();
  return r;
}
// A closing apostrophe may be followed by the end, a blank, a tab, a comma or ";".
template <class Ch>
bool WellClosed(std::basic_string_view<Ch> s, const CharScan& c) {
  if (!c.closing) return false;
  Ch next = At(s, c.close + 1);
  return next == Ch() || IsTerminator(next) || next == Ch(';');
}

}  // namespace lit
