// How a fault is said, in one place for every family: a text written once for both
// widths, one placeholder syntax, the language column of the reporting object, the
// line head, and one call that prints a message, counts it and keeps its record.
// The texts stay in each family's table beside its code; only the way of saying them
// lives here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "store/CommonBase.h"
#include "store/MsgStore.h"

namespace msg {

// One text in the narrow (CP932) and the wide form, with the length of each measured
// when the program is built. Both forms and their lengths lie together in one body of
// constant data without a pointer in it, and a text is a single pointer to its body:
// a position-independent program has every pointer in its tables patched at start,
// which writes (and so copies) each page that holds one, so the tables stay small
// and the texts themselves are never written.
template <std::size_t NA, std::size_t NW>
struct TxBody {
  std::uint32_t na, nw;  // lengths, up to the first null character
  std::uint32_t atW;     // where the wide form begins, in bytes from the body's start
  char a[NA];
  wchar_t w[NW];

  consteval TxBody(const char (&narrow)[NA], const wchar_t (&wide)[NW])
      : na(static_cast<std::uint32_t>(std::char_traits<char>::length(narrow))),
        nw(static_cast<std::uint32_t>(std::char_traits<wchar_t>::length(wide))),
        atW(static_cast<std::uint32_t>(offsetof(TxBody, w))),
        a{},
        w{} {
    for (std::size_t i = 0; i < NA; ++i) a[i] = narrow[i];
    for (std::size_t i = 0; i < NW; ++i) w[i] = wide[i];
  }
};
// A text reads the narrow form right after the three lengths, whatever the body's size.
using TxBodyOfOne = TxBody<1, 1>;
static_assert(offsetof(TxBodyOfOne, a) == 3 * sizeof(std::uint32_t));
// The one body of a pair of literals, laid in the program once however many tables
// name it.
template <TxBody B>
inline constexpr const void* kTxBody = &B;

// A Tx made by `{}` holds no text (a null body, null forms of length 0): tables end
// their shorter rows with it.
class Tx {
 public:
  constexpr Tx() = default;
  // Only from a body laid when the program is built (`TX`), so that a table of texts
  // is laid in the file whole, with no code run at start to fill it.
  consteval explicit Tx(const void* body) : body_(body) {}

  std::size_t na() const { return body_ != nullptr ? Head()[0] : 0; }
  std::size_t nw() const { return body_ != nullptr ? Head()[1] : 0; }
  const char* a() const { return body_ != nullptr ? static_cast<const char*>(body_) + kAtA : nullptr; }
  const wchar_t* w() const {
    return body_ != nullptr ? reinterpret_cast<const wchar_t*>(static_cast<const char*>(body_) + Head()[2]) : nullptr;
  }

  template <class Ch>
  const Ch* Get() const {
    if constexpr (sizeof(Ch) > 1) {
      return w();
    } else {
      return a();
    }
  }
  template <class Ch>
  std::basic_string_view<Ch> View() const {
    if constexpr (sizeof(Ch) > 1) {
      return {w(), nw()};
    } else {
      return {a(), na()};
    }
  }

 private:
  // The narrow form follows the three lengths of the head directly.
  static constexpr std::size_t kAtA = 3 * sizeof(std::uint32_t);
  const std::uint32_t* Head() const { return static_cast<const std::uint32_t*>(body_); }

  const void* body_ = nullptr;
};
static_assert(sizeof(Tx) == sizeof(void*));
// Both forms from one literal (a wide and a plain literal join into a wide one).
#define TX(s) ::msg::Tx(::msg::kTxBody<::msg::TxBody(s, L"" s)>)

// The console stream of a character type.
template <class Ch>
std::basic_ostream<Ch>& Con() {
  if constexpr (sizeof(Ch) > 1) {
    return plat::ConW();
  } else {
    return plat::ConA();
  }
}

// The column of a [language] table for a language value (0 Japanese, any other value
// English): 0 Japanese, 1 English. The machine, which keeps its language apart from
// the reporting objects, reads its column here.
inline int Col(int lang) { return lang != 0 ? 1 : 0; }
// The column for the object's language.
inline int Col(const TCommonBase& who) { return Col(who.Lang); }

// %1 .. %9 in `text` become the arguments; what is filled in is not looked at again.
// `piece` takes each run of the template's own characters, `arg` each argument put in.
template <class Ch, class Piece, class Arg>
void WalkFill(const Ch* text, std::initializer_list<std::basic_string<Ch>> args, Piece piece, Arg arg) {
  const Ch* run = text;
  const Ch* p = text;
  for (; *p != Ch();) {
    if (p[0] == Ch('%') && p[1] >= Ch('1') && p[1] <= Ch('9')) {
      if (p != run) piece(std::basic_string_view<Ch>(run, static_cast<size_t>(p - run)));
      const size_t k = static_cast<size_t>(p[1] - Ch('1'));
      if (k < args.size()) arg(*(args.begin() + k));
      p += 2;
      run = p;
    } else {
      ++p;
    }
  }
  if (p != run) piece(std::basic_string_view<Ch>(run, static_cast<size_t>(p - run)));
}

template <class Ch>
std::basic_string<Ch> Fill(const Ch* text, std::initializer_list<std::basic_string<Ch>> args = {}) {
  std::basic_string<Ch> out;
  const auto put = [&out](std::basic_string_view<Ch> t) { out += t; };
  WalkFill(text, args, put, put);
  return out;
}

// A message the wide engines keep as record lines besides printing it: in the template
// "\n" ends a printed line and a record line, MSG_REC_BREAK only a record line (a
// printed line kept as two record lines). A literal piece of its own, so that no
// hexadecimal letter after it joins the escape.
#define MSG_REC_BREAK "\x1F"
inline constexpr char kRecBreak = MSG_REC_BREAK[0];

template <class Ch>
struct Filled {
  std::basic_string<Ch> printed;
  std::vector<std::basic_string<Ch>> lines;  // record lines; a final line break adds none
};

// Fill, also cutting the result into record lines; a line break inside an argument is
// kept as written.
template <class Ch>
Filled<Ch> FillLines(const Ch* text, std::initializer_list<std::basic_string<Ch>> args) {
  Filled<Ch> out;
  std::basic_string<Ch> line;
  bool open = false;
  const auto piece = [&](std::basic_string_view<Ch> t) {
    for (const Ch c : t) {
      if (c == Ch('\n') || c == Ch(kRecBreak)) {
        if (c == Ch('\n')) out.printed += c;
        out.lines.push_back(line);
        line.clear();
        open = false;
      } else {
        out.printed += c;
        line += c;
        open = true;
      }
    }
  };
  const auto arg = [&](const std::basic_string<Ch>& a) {
    out.printed += a;
    line += a;
    open = true;
  };
  WalkFill(text, args, piece, arg);
  if (open) out.lines.push_back(line);
  return out;
}

// The head of a kind in the object's language, alone ("Error : ") or at a 0-based line
// ("Error : line 12: ", "エラー： 12 行目： ").
template <class Ch>
std::basic_string<Ch> KindHead(const TCommonBase& who, MsgKind k) {
  if constexpr (sizeof(Ch) > 1) {
    return who.KindHeadW(k);
  } else {
    return who.KindHeadA(k);
  }
}
template <class Ch>
std::basic_string<Ch> LineHead(const TCommonBase& who, MsgKind k, int line) {
  if constexpr (sizeof(Ch) > 1) {
    return who.LineHeadW(k, line);
  } else {
    return who.LineHeadA(k, line);
  }
}

// The record the wide engines keep of a message, printed again after an assembly that
// ended with errors: its kind, the store's head of `storeHead` (none when negative) in
// the object's language, the line, the subject and up to nine lines of text.
TMsgRecW Record(const TCommonBase& who, int recKind, int storeHead, int line, const std::wstring& subject,
                const std::vector<std::wstring>& lines);

// The one report: the message (its head included) and a line end on the stream, one
// more in the object's counter of the kind, and, where given, the record kept.
template <class Ch>
void Report(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text) {
  out << text << std::endl;
  who.Count(k);
}
template <class Ch>
void Report(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text,
            const TMsgRecW& rec) {
  Report(who, k, out, text);
  MsgStoreP->Append(rec);
}
template <class Ch>
void Report(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text) {
  Report(who, k, out, std::basic_string_view<Ch>(text));
}
template <class Ch>
void Report(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text,
            const TMsgRecW& rec) {
  Report(who, k, out, std::basic_string_view<Ch>(text), rec);
}

// The same without the line end, for a message after which the next output goes on on
// the same line (the stream is flushed).
template <class Ch>
void ReportOpen(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text) {
  out << text << std::flush;
  who.Count(k);
}
template <class Ch>
void ReportOpen(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text) {
  ReportOpen(who, k, out, std::basic_string_view<Ch>(text));
}

// A message of a kind at a 0-based line, on the stream of the engine `E` (any engine
// traits type of store/Engines.h): the line head, the body, the report.
template <class E>
void ReportAt(TCommonBase& who, MsgKind k, int line, const std::basic_string<typename E::Char>& body) {
  Report(who, k, E::Con(), LineHead<typename E::Char>(who, k, line) + body);
}
template <class E>
void ReportAt(TCommonBase& who, MsgKind k, int line, const std::basic_string<typename E::Char>& body,
              const TMsgRecW& rec) {
  Report(who, k, E::Con(), LineHead<typename E::Char>(who, k, line) + body, rec);
}

// The same, keeping the record of the message too.
template <class Ch>
void ReportOpen(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text,
                const TMsgRecW& rec) {
  ReportOpen(who, k, out, text);
  MsgStoreP->Append(rec);
}

// A message of several lines, each printed with its line end, counted once; with a
// record, kept once.
template <class Ch>
void ReportLines(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out,
                 const std::vector<std::basic_string<Ch>>& lines) {
  for (const std::basic_string<Ch>& l : lines) out << l << std::endl;
  who.Count(k);
}
template <class Ch>
void ReportLines(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out,
                 const std::vector<std::basic_string<Ch>>& lines, const TMsgRecW& rec) {
  ReportLines(who, k, out, lines);
  MsgStoreP->Append(rec);
}

// A message whose line end goes to another stream than its text (the wide engines
// that end a wide line on the narrow console), counted once; with a record, kept once.
template <class Ch, class EndCh>
void ReportEndOn(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text,
                 std::basic_ostream<EndCh>& endOut) {
  out << text;
  endOut << std::endl;
  who.Count(k);
}
template <class Ch, class EndCh>
void ReportEndOn(TCommonBase& who, MsgKind k, std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text,
                 std::basic_ostream<EndCh>& endOut, const TMsgRecW& rec) {
  ReportEndOn(who, k, out, text, endOut);
  MsgStoreP->Append(rec);
}

// A message of several lines that stands for `faults` faults of its kind in the
// summary (a hint said once for a mistake and for the fault it explains): printed
// once, counted `faults` times; with a record, kept once.
template <class Ch>
void ReportLinesCounted(TCommonBase& who, MsgKind k, int faults, std::basic_ostream<Ch>& out,
                        const std::vector<std::basic_string<Ch>>& lines) {
  for (const std::basic_string<Ch>& l : lines) out << l << std::endl;
  for (int i = 0; i < faults; ++i) who.Count(k);
}
template <class Ch>
void ReportLinesCounted(TCommonBase& who, MsgKind k, int faults, std::basic_ostream<Ch>& out,
                        const std::vector<std::basic_string<Ch>>& lines, const TMsgRecW& rec) {
  ReportLinesCounted(who, k, faults, out, lines);
  MsgStoreP->Append(rec);
}

// A note: a message that no counter counts, either a fault of the program itself (a
// caller that broke a check's contract) or a report an engine has always printed
// without counting it. The text and its line end; with a record, kept for the replay
// too.
template <class Ch>
void Note(std::basic_ostream<Ch>& out, std::basic_string_view<Ch> text) {
  out << text << std::endl;
}
template <class Ch>
void Note(std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text) {
  Note(out, std::basic_string_view<Ch>(text));
}
template <class Ch>
void Note(std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text, const TMsgRecW& rec) {
  Note(out, std::basic_string_view<Ch>(text));
  MsgStoreP->Append(rec);
}
// The same without the line end: the next output goes on on its line.
template <class Ch>
void NoteOpen(std::basic_ostream<Ch>& out, const std::basic_string<Ch>& text) {
  out << text << std::flush;
}
// The record alone of a note that is kept but not printed.
inline void KeepNote(const TMsgRecW& rec) { MsgStoreP->Append(rec); }

// A check taken again only to be compared with what it settled before: it must say
// nothing. While a SilentLook lives, what is printed is held from the console, and
// Silent tells whether nothing was printed, counted in `who` or kept since it began,
// whichever way of reporting was taken.
class SilentLook {
 public:
  explicit SilentLook(const TCommonBase& who)
      : who_(who), counts_(CountsOf(who)), kept_(MsgStoreP->Records.size()) {}
  bool Silent() const {
    return held_.Text().empty() && CountsOf(who_) == counts_ && MsgStoreP->Records.size() == kept_;
  }

 private:
  using Counts = std::array<int, 4>;
  static Counts CountsOf(const TCommonBase& who) { return {who.ErrorKazu, who.WarningKazu, who.NoteKazu, who.MemoKazu}; }

  const TCommonBase& who_;
  Counts counts_;
  std::size_t kept_;
  plat::ConHold held_;
};

}  // namespace msg
