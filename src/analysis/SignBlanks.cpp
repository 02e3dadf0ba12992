// Blanks after a sign. One template serves the narrow and the wide steps; only the
// texts, the stream and the message record differ. The search for a sign followed by a
// blank looks only outside apostrophes: "+ " inside a character constant is a
// character of the constant, not a sign.
#include "analysis/SignBlanks.h"

#include <cassert>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DirectiveHooks.h"
#include "analysis/FieldText.h"
#include "analysis/OprndCore.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"

namespace {

using oprnd::IsBlankTab;

enum Step { kLiteralStep = 0, kSignStep = 1 };
enum Width { kWide = 0, kNarrow = 1 };

// [step][width][language] (0 Japanese, 1 English): the texts after the quoted working
// text. Each entry holds up to two printed lines; an empty second entry prints none.
const msg::Tx kSignText[2][2][2][2] = {
    {
        {
            {TX(": =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。"), TX("")},
            {TX(": There is a space just after =+, =-, or =#. "
             "Remove off the space at the right side of the literal figure. "),
             TX("")},
        },
        {
            {TX(": =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。"), TX("")},
            {TX(": There is a space just after =+, =-, or =#. Remove off the space at the left side "
             "of the literal figure."),
             TX("")},
        },
    },
    {
        {
            {TX(": +, -, # 記号の直後に空白がある。"), TX("記号の直後、数字の直前にある空白を取り除くこと。")},
            {TX(": There is a space just after +, -, or #. "), TX("Remove off the space at the left side of the figure.")},
        },
        {
            {TX(": +, -, # 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。"), TX("")},
            {TX(": There is a space just after +, -, or #. Remove off the space at the left side of the figure."), TX("")},
        },
    },
};

// The text with every character inside a character constant masked, so that a sign
// found in it stands outside apostrophes. A doubled apostrophe inside a constant turns
// the state twice and so changes nothing. Written into `out`, a buffer the pass reuses.
template <class Ch>
void OutsideQuotes(std::basic_string_view<Ch> s, std::basic_string<Ch>& out) {
  out.assign(s);
  bool inside = false;
  for (Ch& c : out) {
    if (c == Ch('\'')) {
      inside = !inside;
      c = Ch('\0');
    } else if (inside) {
      c = Ch('\0');
    }
  }
}

template <class Ch>
bool IsSign(Ch c) {
  return c == Ch('+') || c == Ch('-') || c == Ch('#');
}

// Where the first sign stands, or npos.
template <class Ch>
size_t FirstSign(std::basic_string_view<Ch> s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsSign(s[i])) return i;
  }
  return std::basic_string_view<Ch>::npos;
}

// A sign (after "=" in the literal step) followed by a blank or a tab, outside
// apostrophes.
template <class Ch, class Text>
bool SignThenBlank(const Text& s, Step step) {
  size_t signAt = step == kLiteralStep ? 1 : 0;
  for (size_t i = signAt; i + 1 < s.size(); ++i) {
    Ch c = s[i];
    if (!IsSign(c)) continue;
    if (step == kLiteralStep && s[i - 1] != Ch('=')) continue;
    if (IsBlankTab(s[i + 1])) return true;
  }
  return false;
}

// Whether the text holds a blank or a tab, which a sign needs after it to be reported:
// most operand texts hold neither, and the library's search says so in a few steps.
// `noTab`: the file holds no tab (the debug build holds it to that).
template <class Ch>
bool HasBlankOrTab(std::basic_string_view<Ch> s, bool noTab) {
  if (s.find(Ch(' ')) != s.npos) return true;
  assert(!noTab || s.find(Ch('\t')) == s.npos);
  return !noTab && s.find(Ch('\t')) != s.npos;
}

template <class Ch>
bool HasBlankAfterSign(std::basic_string_view<Ch> text, Step step, std::basic_string<Ch>& masked) {
  // Masking only takes signs and blanks away: where the bare text shows no sign with a
  // blank after it, neither does the masked one, and no copy is made.
  if (!SignThenBlank<Ch>(text, step)) return false;
  OutsideQuotes(text, masked);
  return SignThenBlank<Ch>(masked, step);
}

// Blanks and tabs right after the first "=" go; with nothing but them behind it, the
// "=" goes too. Written into `out`.
template <class Ch>
void CloseUpAfterEqual(std::basic_string_view<Ch> s, size_t eq, std::basic_string<Ch>& out) {
  size_t next = eq + 1;
  while (next < s.size() && IsBlankTab(s[next])) ++next;
  if (next >= s.size()) {
    out.assign(s.substr(0, eq));
    return;
  }
  out.assign(s.substr(0, eq + 1));
  out.append(s.substr(next));
}

template <class E>
void ReportSignBlank(TCorrectScode& cs, Step step, int line, const typename E::Str& text) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  int lang = msg::Col(cs);
  const msg::Tx* t = kSignText[step][E::wide ? kWide : kNarrow][lang];
  Str first(t[0].View<Ch>());
  Str second(t[1].View<Ch>());
  Str head = msg::LineHead<Ch>(cs, MsgKind::Error, line);
  if constexpr (E::wide) {
    Str quoted = QuoteW(text);
    std::vector<Str> lines{head + quoted + first};
    if (!second.empty()) lines.push_back(second);
    msg::ReportLines(cs, MsgKind::Error, E::Con(), lines,
                     msg::Record(cs, kMsgError, 0, line, quoted, {quoted + first, second}));
  } else {
    msg::Report(cs, MsgKind::Error, E::Con(), head + QuoteLocA(text) + first);
  }
}

// The literal step (with the close-up) or the sign step over one program; the first
// faulty line is reported and ends the step.
template <class E>
int SignBlanks(int prg, Step step) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  using View = std::basic_string_view<Ch>;
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  Str edited;  // a line's text after the literal step's close-up
  Str masked;
  const bool noTab = FactsOfLines<Ch>(*BasicDataP).noTab;
  for (int i = from; i < to; ++i) {
    View text = lines[i].WorkStr.view();
    if (text.empty()) continue;
    // The sign step edits nothing: a line without a blank or a tab has no sign with one
    // after it, wherever its signs and apostrophes stand.
    if (step == kSignStep && !HasBlankOrTab(text, noTab)) continue;
    size_t sign = step == kLiteralStep ? text.find(Ch('=')) : FirstSign(text);
    if (sign == Str::npos) continue;
    size_t apos = text.find(Ch('\''));
    if (apos != Str::npos && apos < sign) continue;
    // The close-up changes only a "=" with a blank or a tab after it, or at the end; any
    // other line is left as it is, without a copy.
    if (step == kLiteralStep && (sign + 1 >= text.size() || IsBlankTab(text[sign + 1]))) {
      CloseUpAfterEqual(text, sign, edited);
      ftext::Set(lines[i].WorkStr, View(edited));
      text = edited;
    }
    if (HasBlankAfterSign(text, step, masked)) {
      ReportSignBlank<E>(*CorrectScodeP, step, i, Str(text));
      return -1;
    }
  }
  return 0;
}

// ---- NH: the rows of a program edited in place ----

constexpr int kNhRowLen = 80;  // characters a row holds before its terminator

int NhRowLen(const char* row) { return static_cast<int>(strnlen(row, kNhRowLen)); }

// The lines of program prg in the NH tables: START up to, not including, END.
bool NhPrgLines(const TCorrectScode& cs, int prg, int& from, int& to) {
  if (prg < 0 || prg >= kNhPrgSlots - 1) return false;
  from = cs.StartLineList[prg] < 0 ? 0 : cs.StartLineList[prg];
  to = cs.EndLineList[prg] > kNhLines ? kNhLines : cs.EndLineList[prg];
  return true;
}

// Where the character constant that opens at `open` ends: past its closing apostrophe,
// or at the row's end. A doubled apostrophe closes it and opens the next at once, so
// no character inside is ever read as outside.
int PastConstant(const char* row, int len, int open) {
  int close = open + 1;
  while (close < len && row[close] != '\'') ++close;
  return close < len ? close + 1 : len;
}

// Pass 1: the first "='" of the row outside a character constant (" DC '='" holds no
// literal), its text up to the closing apostrophe, and the rest handed to the literal
// check. A DC or DS row still holds its comment (" DC 'A' ; x='"), and a ';' outside
// a constant begins it. Nothing before the literal is dropped, so the writing position
// equals the reading one when the literal check takes over.
void EditLiteralRow(TCorrectScode& cs, int line, bool dcDs) {
  const char* row = BasicDataP->ChHLine[line];
  int len = NhRowLen(row);
  int start = -1;
  for (int i = 0; i + 1 < len;) {
    if (row[i] == '=' && row[i + 1] == '\'') {
      start = i;
      break;
    }
    if (dcDs && row[i] == ';') break;
    i = row[i] == '\'' ? PastConstant(row, len, i) : i + 1;
  }
  if (start < 0) return;
  int r = start + 2;
  // An apostrophe right after the opening one closes the literal at once.
  if (r < len && row[r] != '\'') {
    while (r < len) {
      if (row[r] == '\'') {
        if (r + 1 < len && row[r + 1] == '\'') {
          r += 2;
          continue;
        }
        break;
      }
      ++r;
    }
  }
  int w = r;
  CallUp(TheDirectiveHooks().literalCloseNH, "literal2mNCS", cs, line, &w, &r);
}

// Pass 2: one blank or tab after a sign and next to a comma goes, a ';' ends the row;
// from the first "=" on, and inside a character constant, the row stays as it is.
void EditBlanksRow(int line) {
  char* row = BasicDataP->ChHLine[line];
  int len = NhRowLen(row);
  int w = 0;
  int r = 0;
  auto blank = [&](int i) { return i < len && IsBlankTab(row[i]); };
  while (r < len) {
    char c = row[r];
    if (c == '=') break;
    if (c == ';') {
      len = r;
      break;
    }
    if (c == '\'') {
      // A constant is copied whole, up to its closing apostrophe (or the row's end).
      const int stop = PastConstant(row, len, r);
      while (r < stop) row[w++] = row[r++];
      continue;
    }
    if ((c == '+' || c == '-') && blank(r + 1)) {
      row[w++] = c;
      r += 2;
    } else if (IsBlankTab(c) && r + 1 < len && row[r + 1] == ',') {
      row[w++] = c;
      row[w++] = ',';
      r += 2;
      if (blank(r)) ++r;
    } else if (c == ',' && blank(r + 1)) {
      row[w++] = c;
      r += 2;
    } else {
      row[w++] = row[r++];
    }
  }
  while (r < len) row[w++] = row[r++];
  row[w] = '\0';
}

}  // namespace

int edit30cNW(int prg) { return SignBlanks<EngineNWW>(prg, kLiteralStep); }
int edit50NW(int prg) { return SignBlanks<EngineNWW>(prg, kSignStep); }
int edit30cNACS(int prg) { return SignBlanks<EngineNA>(prg, kLiteralStep); }
int edit50NACS(int prg) { return SignBlanks<EngineNA>(prg, kSignStep); }

int EditLiteralN(TCorrectScode& cs, int prg) {
  int from = 0, to = 0;
  if (!NhPrgLines(cs, prg, from, to)) return 0;
  // The DC and DS lines begin where the comment cut says they do.
  const int dcDs = cs.DefLineList[prg] < from ? from : cs.DefLineList[prg];
  for (int l = from; l < to; ++l) EditLiteralRow(cs, l, l >= dcDs);
  for (int l = from; l < to; ++l) EditBlanksRow(l);
  return 0;
}
