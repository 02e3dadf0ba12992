// The image's messages (labels, program names, DC and DS words, the address pass, the
// memory image) keep their printed lines apart in the wide engines' records: a
// template's %1 to %9 are filled as msg::Fill fills them, and the same pass yields the
// lines of the record.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/CharText.h"

namespace labelmsg {

// In a template "\n" breaks the printed line and the record line; LABELMSG_REC_BREAK
// breaks only the record line (a printed line kept as two record lines). A literal
// piece of its own, so no hexadecimal letter after it joins the escape.
#define LABELMSG_REC_BREAK "\x1F"
inline constexpr char kRecBreak = LABELMSG_REC_BREAK[0];

template <class Ch>
struct Composed {
  std::basic_string<Ch> printed;
  std::vector<std::basic_string<Ch>> lines;  // record lines; a final line break adds none
};

// Fills %k with args[k - 1]. A substituted text is never read again, so a label holding
// "%1" or a line break stays as written.
template <class Ch>
Composed<Ch> Compose(const Ch* templ, std::initializer_list<std::basic_string<Ch>> args) {
  Composed<Ch> out;
  std::basic_string<Ch> line;
  bool open = false;
  for (const Ch* p = templ; *p != Ch(); ++p) {
    if (*p == Ch('%') && p[1] >= Ch('1') && p[1] <= Ch('9')) {
      const size_t k = static_cast<size_t>(p[1] - Ch('1'));
      if (k < args.size()) {
        out.printed += args.begin()[k];
        line += args.begin()[k];
        open = true;
      }
      ++p;
    } else if (*p == Ch('\n') || *p == Ch(kRecBreak)) {
      if (*p == Ch('\n')) out.printed += *p;
      out.lines.push_back(line);
      line.clear();
      open = false;
    } else {
      out.printed += *p;
      line += *p;
      open = true;
    }
  }
  if (open) out.lines.push_back(line);
  return out;
}

using chtext::Num;

}  // namespace labelmsg
