// The message kit of the label and program-name checks: one literal gives the narrow
// (CP932) and the wide text of a message, a template's %0 to %9 are filled in one
// pass, and the same pass yields the lines a wide engine keeps in its message record.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/CharText.h"
#include "store/CommonBase.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace labelmsg {

struct TextAW {
  const char* a;
  const wchar_t* w;
};
// Both encodings of one literal: the narrow one is compiled as CP932, the wide one as
// UTF-16 units.
#define LABELMSG_AW(s) \
  labelmsg::TextAW { s, L"" s }

template <class Ch>
const Ch* Pick(const TextAW& t) {
  if constexpr (sizeof(Ch) == 1) {
    return t.a;
  } else {
    return t.w;
  }
}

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

// Fills %k with args[k]. A substituted text is never read again, so a label holding
// "%1" or a line break stays as written.
template <class Ch>
Composed<Ch> Compose(const Ch* templ, std::initializer_list<std::basic_string<Ch>> args) {
  Composed<Ch> out;
  std::basic_string<Ch> line;
  bool open = false;
  for (const Ch* p = templ; *p != Ch(); ++p) {
    if (*p == Ch('%') && p[1] >= Ch('0') && p[1] <= Ch('9')) {
      const size_t k = static_cast<size_t>(p[1] - Ch('0'));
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

template <class Ch>
const std::basic_string<Ch>& KindHead(const TCommonBase& who, MsgKind k) {
  if constexpr (sizeof(Ch) == 1) {
    return who.KindHeadA(k);
  } else {
    return who.KindHeadW(k);
  }
}


// A record of a wide engine: `storeHead` is the store's head index (0 error, 1
// warning, 4 memo); the lines go to Text from line 1 on, the rest stay empty.
inline TMsgRecW NewRecord(int kind, int line, int storeHead, int lang, std::wstring subject,
                          const std::vector<std::wstring>& lines) {
  TMsgRecW rec;
  rec.Kind = kind;
  rec.Line = line;
  rec.Head = MsgStoreP->Head(storeHead, lang);
  rec.Subject = std::move(subject);
  for (size_t k = 0; k < lines.size() && k < 9; ++k) rec.Text[k] = lines[k];
  rec.TrailerA = GetEmptyStr("", "", "");
  return rec;
}

}  // namespace labelmsg
