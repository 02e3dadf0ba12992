// The first passes over a freshly read file. The line-record engines share one
// template per pass over the character type; NH squeezes its fixed rows on its own.
#include "analysis/PrePass.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/StartEndScan.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

// ---- texts: [language], 0 Japanese, 1 English; each entry one console line ----

const msg::Tx kEmptyW[2] = {
    TX("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 "),
    TX("Error: The source code is empty.  The assembler is ready to go!"),
};
const msg::Tx kEmptyA[2][2] = {
    {TX("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 "), {}},
    {TX("Error: The source code is empty."), TX("  The assembler is ready to go! ")},
};
// NH prints the English pair on one line and ends neither.
const msg::Tx kEmptyNH[2] = {
    TX("アセンブラは準備完了、 ソースコードの記述がない。 "),
    TX("The assembler is ready to go! "
       "But the source code is empty. "),
};


// The two line stores.
using WideStore = LineStoreTraits<wchar_t>;
using NarrowStore = LineStoreTraits<char>;

// Tabs before the first apostrophe are blanks. After it, a tab inside a character
// constant is a character of the constant and stays; one between constants is a
// blank; the comment is left as written.
template <class Ch>
bool TabsToBlanks(std::basic_string<Ch>& s) {
  bool changed = false;
  const size_t firstQuote = s.find(Ch('\''));
  bool inQuote = false;
  bool inComment = false;
  for (size_t i = 0; i < s.size(); ++i) {
    Ch c = s[i];
    if (c == Ch('\'') && !inComment) {
      inQuote = !inQuote;
    } else if (c == Ch(';') && !inQuote) {
      inComment = true;
    }
    if (c != Ch('\t')) continue;
    if (i < firstQuote || (!inQuote && !inComment)) {
      s[i] = Ch(' ');
      changed = true;
    }
  }
  return changed;
}

template <class Store>
int TabToSpace() {
  using Str = typename Store::Str;
  using Ch = typename Store::Char;
  // A text read without a tab gives every working text none: nothing to walk. The
  // debug build asks every line all the same.
  if (FactsOfLines<Ch>(*BasicDataP).noTab) {
    assert(std::none_of(Store::Lines().begin(), Store::Lines().end(),
                        [](const auto& line) { return line.WorkStr.find(Ch('\t')) != Str::npos; }));
    return 0;
  }
  Str s;  // one buffer for the lines that hold a tab
  for (auto& line : Store::Lines()) {
    std::basic_string_view<Ch> w = line.WorkStr.view();
    if (w.find(Ch('\t')) == w.npos) continue;
    s.assign(w);
    if (TabsToBlanks(s)) line.WorkStr = s;
  }
  return 0;
}

// Most lines begin with a run of blanks: it is passed over a machine word of blanks at
// a time, and the rest (a tab among them, the last few) one by one.
template <class Ch>
size_t FirstNonBlank(std::basic_string_view<Ch> s) {
  constexpr size_t kPerWord = sizeof(uint64_t) / sizeof(Ch);
  constexpr uint64_t kBlanks = [] {
    uint64_t w = 0;
    for (size_t i = 0; i < kPerWord; ++i) w = (w << (8 * sizeof(Ch))) | uint64_t(' ');
    return w;
  }();
  size_t f = 0;
  for (uint64_t w; f + kPerWord <= s.size(); f += kPerWord) {
    std::memcpy(&w, s.data() + f, sizeof w);
    if (w != kBlanks) break;
  }
  while (f < s.size() && kw::IsBlankTab(s[f])) ++f;
  return f;
}

// Steps shared by editNWB and editNA: empty the blank lines, move whole-line
// comments into the comment, trim, squeeze a leading run. Each line gets its working
// text from its raw text in one store, whatever the working text held before (so no
// pass before this one need fill it). True when any line is left with a working text.
template <class Store>
bool EditLines() {
  using Ch = typename Store::Char;
  using Str = typename Store::Str;
  bool any = false;
  Str squeezed;  // one buffer for the lines whose leading run shrinks
  for (auto& line : Store::Lines()) {
    const auto& from = line.SrcStr;
    const std::basic_string_view<Ch> w = from.view();
    if (w.empty()) {
      line.WorkStr.clear();
      continue;
    }
    const size_t f = FirstNonBlank(w);
    if (f == w.size()) {
      line.SrcStr.clear();
      line.WorkStr.clear();
      line.ComStr.clear();
      continue;
    }
    const std::basic_string_view<Ch> trimmed = ftext::TrimRight(w);
    if (w[f] == Ch(';')) {
      ftext::Set(line.ComStr, trimmed.substr(f));
      line.WorkStr.clear();
      continue;
    }
    any = true;
    if (f < 2) {
      // A line kept whole shares the block of the text it came from.
      if (trimmed.size() == w.size()) {
        ftext::Set(line.WorkStr, from);
      } else {
        ftext::Set(line.WorkStr, trimmed);
      }
      continue;
    }
    // The run squeezed to its last blank is the tail of the line when nothing trails.
    if (w[f - 1] == Ch(' ') && trimmed.size() == w.size()) {
      ftext::SetPart(line.WorkStr, from, w.substr(f - 1));
      continue;
    }
    squeezed.assign(1, Ch(' '));
    squeezed.append(trimmed.substr(f));
    ftext::Set(line.WorkStr, std::basic_string_view<Ch>(squeezed));
  }
  return any;
}

}  // namespace

int TabToSpaceW() { return TabToSpace<WideStore>(); }
int TabToSpaceA() { return TabToSpace<NarrowStore>(); }

int editNWB() {
  plat::SetUserLocale();
  if (EditLines<WideStore>()) return 0;
  const int lang = msg::Col(*BasicDataP);
  msg::Report(*EngineDataP, MsgKind::Error, plat::ConW(), kEmptyW[lang].View<wchar_t>(),
              msg::Record(*BasicDataP, kMsgError, 0, 0, std::wstring(), {kEmptyW[lang].w()}));
  return 1;
}

int editNA() {
  if (EditLines<NarrowStore>()) return 0;
  const int lang = msg::Col(*BasicDataP);
  std::vector<std::string> lines;
  for (const msg::Tx& text : kEmptyA[lang]) {
    if (text.a() != nullptr) lines.push_back(text.a());
  }
  msg::ReportLines(*EngineDataP, MsgKind::Error, plat::ConA(), lines);
  return 1;
}

// NH: each raw row is copied with its first two runs of blanks and tabs squeezed to
// one blank each; from the third run on the row is copied as it stands. A row never
// grows, so it always fits.
int editN() {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  int n = 0;
  for (; n < kNhLines && !kw::IsEndRowNH(ed.ChHLineRaw[n]); ++n) {
    std::string_view raw = kw::RowNH(ed.ChHLineRaw[n]);
    char* out = bd.ChHLine[n];
    size_t o = 0;
    int runs = 0;
    for (size_t i = 0; i < raw.size();) {
      if (!kw::IsBlankTab(raw[i])) {
        out[o++] = raw[i++];
        continue;
      }
      if (++runs >= 3) {
        while (i < raw.size()) out[o++] = raw[i++];
        break;
      }
      out[o++] = ' ';
      while (i < raw.size() && kw::IsBlankTab(raw[i])) ++i;
    }
    out[o] = '\0';
    // Whole-line comments leave the row; their text is kept nowhere.
    if (out[0] == ';' || (kw::IsBlankTab(out[0]) && out[1] == ';')) out[0] = '\0';
  }
  bd.ChHLine[n][0] = static_cast<char>(0xFF);

  for (int i = 0; i < n; ++i) {
    std::string_view row = kw::RowNH(bd.ChHLine[i]);
    if (FirstNonBlank(row) < row.size()) return 0;
  }
  const int lang = msg::Col(ed);
  if (lang == 0) {
    msg::Report(ed, MsgKind::Error, plat::ConA(), kEmptyNH[lang].View<char>());
  } else {
    msg::ReportOpen(ed, MsgKind::Error, plat::ConA(), kEmptyNH[lang].View<char>());
  }
  return 1;
}
