// What the DC families share: the column of an engine in their message tables, the
// working copy of an operand field that a pass rewrites in place, the stretch of a
// character constant, and one way of printing a message (and keeping its record in
// WP). Used by the Dc*.cpp files only.
#pragma once
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "checks/OperandAccess.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace dccore {

using chk::Tx;

// Columns of the DC message tables. NaW and NWW print alike; so do AP and NA where a
// table has no column for AP.
enum Col { kColWP = 0, kColNW = 1, kColAP = 2, kColNA = 3, kColNH = 4, kCols = 5 };

template <class E>
constexpr int ColOf() {
  return PickEngine<E::id>(kColNW, kColNW, kColWP, kColAP, kColNA, kColNH);
}


template <class Ch>
using Str = std::basic_string<Ch>;

template <class Ch>
inline bool Blank(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

template <class Ch>
inline Str<Ch> T(const Tx& t) {
  return chk::Pick<Ch>(t);
}

template <class Ch>
inline Str<Ch> Num(int n) {
  if constexpr (sizeof(Ch) == 1) {
    return IntToStrA(n);
  } else {
    return IntToWStr(n);
  }
}

// The pieces a DC table text is filled with (`msg::Fill`), by number: %1 the line head
// (H), %2 the kind head alone (E), %3 the line number (N), %4 the quoted subject (Q),
// %5 a raw subject (R), %6 the constant's number (K), %7 a count (L).
template <class Ch>
struct Fill {
  Str<Ch> H, E, N, Q, R, K, L;
  Str<Ch> operator()(const Tx& t) const { return msg::Fill(t.Get<Ch>(), {H, E, N, Q, R, K, L}); }
};

// One message: its lines as a wide record keeps them, and after which of them the
// console breaks the line (the console always ends the message with a line end).
// The lines lie in the message itself, so that a table of messages is laid in the
// program whole, as every table of texts is, with nothing built at start.
struct Msg {
  static constexpr std::size_t kMaxLines = 7;  // the longest message's
  Tx lines[kMaxLines];      // a shorter message ends at its first empty text
  unsigned breakAfter = 0;  // bit k: a line end after line k

  std::size_t Count() const {
    std::size_t n = 0;
    while (n < kMaxLines && lines[n].a() != nullptr) ++n;
    return n;
  }
};

// The whole text of a message: `prefix` and the lines with the breaks between them;
// the wide engines also get the lines (not the prefix) as a record keeps them.
template <class Ch>
Str<Ch> Compose(const Msg& m, const Fill<Ch>& f, const Str<Ch>& prefix, std::vector<std::wstring>& texts) {
  Str<Ch> out = prefix;
  const size_t count = m.Count();
  for (size_t k = 0; k < count; ++k) {
    const Str<Ch> s = f(m.lines[k]);
    out += s;
    if (k + 1 < count && (m.breakAfter >> k & 1u) != 0) out += Ch('\n');
    if constexpr (sizeof(Ch) > 1) texts.push_back(s);
  }
  return out;
}

// Reports `prefix` and the lines as one message of the kind `k`, counted in `cs`; with
// `record`, the wide engines keep a record of the lines (not the prefix) with the
// store's head of `storeHead`.
template <class Ch>
void Report(TCorrectScode& cs, MsgKind k, const Msg& m, const Fill<Ch>& f, const Str<Ch>& prefix, bool record = false,
            int kind = kMsgError, int storeHead = 0, int line = 0, const Str<Ch>& subject = Str<Ch>()) {
  std::vector<std::wstring> texts;
  const Str<Ch> text = Compose(m, f, prefix, texts);
  if constexpr (sizeof(Ch) > 1) {
    if (record) {
      msg::Report(cs, k, msg::Con<Ch>(), text, msg::Record(cs, kind, storeHead, line, std::wstring(subject), texts));
      return;
    }
  } else {
    (void)kind, (void)storeHead, (void)line, (void)subject;
  }
  msg::Report(cs, k, msg::Con<Ch>(), text);
}

// The working copy of a field that a pass rewrites in place: the write position never
// passes the read position, reading past the end gives the terminator, and what the
// field holds at any moment is the written part followed by the unread rest.
template <class Ch>
struct Work {
  Str<Ch> s;
  Ch at(size_t i) const { return i < s.size() ? s[i] : Ch(); }
  void put(size_t w, Ch c) {
    if (w < s.size()) s[w] = c;
  }
  void cut(size_t w) {
    if (w < s.size()) s.resize(w);
  }
  Str<Ch> from(size_t i) const { return i < s.size() ? s.substr(i) : Str<Ch>(); }
};

// Copies the character constant whose apostrophe stands at r up to and with its
// closing apostrophe (a doubled apostrophe stays inside it). False when the text
// ends inside it: then everything up to the end is copied. `chars` counts the
// characters between the apostrophes, a doubled apostrophe as one.
template <class Ch>
bool CopyStretch(Work<Ch>& b, size_t& r, size_t& w, int* chars = nullptr) {
  b.put(w++, b.at(r++));
  int n = 0;
  for (;;) {
    const Ch c = b.at(r);
    if (c == Ch()) {
      if (chars != nullptr) *chars = n;
      return false;
    }
    if (c == Ch('\'')) {
      if (b.at(r + 1) == Ch('\'')) {
        b.put(w++, b.at(r++));
        b.put(w++, b.at(r++));
        ++n;
        continue;
      }
      b.put(w++, b.at(r++));
      if (chars != nullptr) *chars = n;
      return true;
    }
    b.put(w++, c);
    ++r;
    ++n;
  }
}

// Whether a tidying walk would leave a text as it is, asked before any copy is made:
// no terminator in it, every character outside its constants accepted by `keep`
// (given the index), and with `whole` every constant closed and holding a character.
// The constants are read as CopyStretch reads them.
template <class Ch, class Keep>
bool LeftAsIs(std::basic_string_view<Ch> t, bool whole, Keep keep) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == Ch()) return false;
    if (t[i] != Ch('\'')) {
      if (!keep(i)) return false;
      continue;
    }
    size_t n = 0;
    for (++i;; ++i) {
      if (i >= t.size()) return !whole;
      if (t[i] == Ch()) return false;
      if (t[i] == Ch('\'')) {
        if (i + 1 < t.size() && t[i + 1] == Ch('\'')) {
          ++i;
          ++n;
          continue;
        }
        break;
      }
      ++n;
    }
    if (whole && n == 0) return false;
  }
  return true;
}

// Where the constant opened at `open` ends: the index after its closing apostrophe,
// or npos when the text ends inside it.
template <class S>
size_t StretchEnd(const S& t, size_t open) {
  using Ch = typename S::value_type;
  size_t i = open + 1;
  while (i < t.size()) {
    if (t[i] == Ch('\'')) {
      if (i + 1 < t.size() && t[i + 1] == Ch('\'')) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return S::npos;
}

// A fixed NH row as a text (at most room-1 characters) and written back.
inline std::string RowText(const char* row, size_t room) { return std::string(row, strnlen(row, room - 1)); }
inline void SetRow(char* row, size_t room, const std::string& s) {
  const size_t n = s.size() < room - 1 ? s.size() : room - 1;
  std::memcpy(row, s.data(), n);
  row[n] = '\0';
}

}  // namespace dccore
