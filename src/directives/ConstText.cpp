// Constant texts of address operands. The callers have already told the form of the
// operand by its first character; these services judge the rest of the text, convert
// it, and explain a fault in the learner's language. The wide services keep a copy of
// every report in the message store; the narrow ones, serving AP and NA, keep none.
// Values are read as a 32-bit long on every build, so a huge number saturates the same
// way on x86-64 and i386.
#include "directives/ConstText.h"

#include <ostream>
#include <string_view>

#include "platform/Console.h"
#include "platform/Numbers.h"
#include "store/CharText.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

constexpr std::string_view kAdrConstMoziA = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::wstring_view kAdrConstMoziW = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kHexMoziA = "0123456789ABCDEF";
constexpr std::wstring_view kHexMoziW = L"0123456789ABCDEF";


// ---- message tables: [language]; 0 Japanese, 1 English ----

// Unsuitable character in an address constant: %1 its place, %2 the quoted constant.
// The narrow and the wide engines word it apart.
const msg::Tx kAdrMoziA[2] = {TX("%1文字目にアドレス定数で使えない文字がある。"),
                              TX("There is an unsuitable character in the address constant of %2.")};
const msg::Tx kAdrMoziW[2] = {TX("%1　文字目にアドレス定数で使えない文字がある。"),
                              TX("There is an unsuitable character in the address constant of %2.")};

// A caller that broke the contract of the decimal and hexadecimal checks; %1 the first
// character it passed.
const msg::Tx kDecLead = TX("Prg. Error: 先頭文字が(+, -, 数字)でこの関数に引き渡されることになっている。");
const msg::Tx kHexLead = TX("Prg. Error: 先頭文字が('#')でこの関数に引き渡されることになっている。");
const msg::Tx kLeadTail = TX("%1　であった。");

// Non-digit in a decimal constant.
// The lines of a constant's message: the wide engines print each on its own line and
// keep them as the record, the narrow ones print them as one line. A row ends at its
// first empty text. %1 the line head of the message's kind, %2 the store's constant
// head of the language, %3 the constant's number, %4 the quoted text, %5 a value.
constexpr size_t kRowLen = 5;
const msg::Tx kDecMozi[2][kRowLen] = {
    {TX("%1%3%2:"), TX("%4: "), TX("10進定数の中に数字以外の文字がある。")},
    {TX("%1%2%3: "), TX("%4: "), TX("There is non-numerical letter in the decimal constant. ")},
};

// Decimal constant outside a signed word.
const msg::Tx kRange[2][kRowLen] = {
    {TX("%1: %3%2: "),
     TX("十進定数 %5 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  ")},
    {TX("%1%2%3: %5 "), TX("The decimal number constant is out of range. "),
     TX("It should be between -32768 and 32767. "), TX("So its lower 16-bits are saved in a memory. "),
     TX("(Spec. 2.3 (4)) ")},
};

// Hexadecimal constants, rows as the decimal ones; where the narrow engines say a fault
// otherwise than the wide lines joined, they have rows of their own.
// A character outside 0-9, A-F.
const msg::Tx kHexBadW[2][kRowLen] = {
    {TX("%1: %3%2: "), TX("%4: "), TX(" 16進数は 0-9 の数字と A-F の英大文字で記述する。"),
     TX("16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。")},
    {TX("%1%2%3: "), TX("%4: "), TX("A hexadecimal number is written in 0-9 and A-F. "),
     TX("A hexadecimal number is written in capital letter. "),
     TX("There is an unsuitable charcter in the hexadecimal number.")},
};
const msg::Tx kHexBadA[2][kRowLen] = {
    {TX("%1: %3%2: %4:  16進数は 0-9 の数字と A-F の英大文字で記述する。")},
    {TX("%1%2%3: %4: A hexadecimal number is written in 0-9 and A-F. "
        "A hexadecimal number is written in capital letter. ")},
};
// More than four; %5 the count.
const msg::Tx kHexLong[2][kRowLen] = {
    {TX("%1%3%2%4 16進数は4文字で記述する。%5 文字ある。")},
    {TX("%1%2%3 %4 A hexadecimal number should be written in four letters. There are %5 letters in it. ")},
};
// Nothing after "#".
const msg::Tx kHexNone[2][kRowLen] = {{TX("# の右に記述がない。")}, {TX("There is no description at the right side of #. ")}};
// One to three: [language][one, more][line]; %5 the count.
const msg::Tx kHexShortW[2][2][kRowLen] = {
    {{TX("%1%3%2"), TX("%4 : 16進数は4文字で記述する。"), TX("%5 文字しかない。")},
     {TX("%1%3%2"), TX("%4 : 16進数は4文字で記述する。"), TX("%5 文字しかない。")}},
    {{TX("%1%2%3: "), TX("%4 "), TX("A hexadecimal number is written in four letters. "),
      TX("There is only one letter in it. ")},
     {TX("%1%2%3: "), TX("%4 "), TX("A hexadecimal number is written in four letters. "),
      TX("There are only %5 letters in it. ")}},
};
const msg::Tx kHexShortJaA[kRowLen] = {TX("%1%3%2%4 16進数は4文字で記述する。%5 文字しかない。")};
const msg::Tx (*const kHexShortA[2][2])[kRowLen] = {{&kHexShortJaA, &kHexShortJaA},
                                                    {&kHexShortW[1][0], &kHexShortW[1][1]}};

// Unconverted rest of a hexadecimal text: a head (%1 the store's "line " head, %2 the
// line number, %3 the constant's index), then [wide, narrow][line].
const msg::Tx kHexRestHead = TX("%1%2: k=%3: ");
const msg::Tx kHexRest[2][2] = {
    {TX("* Prg. Error: Fail to wcstol(); *endptr is non LY0."),
     TX("There is an unsuitable character to convert into a numerical value in it.")},
    {TX("Prg. Error: Fail to wcstol();  *endptr is non LY0."),
     TX("There is an unsuitable character to convert into a numerical value in it.")},
};

using chtext::IsDigit;

template <class Str>
bool AllDigits(const Str& s) {
  for (auto c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The first character of a text, or nothing for the empty text.
template <class Str>
Str FirstOf(const Str& s) {
  return s.substr(0, s.empty() ? 0 : 1);
}

// The note of a caller that passed `first` against the contract `lead`: wide, two lines
// kept as a record too; narrow, one line left open, which the next output continues.
template <class Ch>
void NoteBrokenLead(const TCorrectScode& cs, int line, const msg::Tx& lead, const std::basic_string<Ch>& first) {
  const std::basic_string<Ch> said = lead.Get<Ch>();
  const std::basic_string<Ch> tail = msg::Fill(kLeadTail.Get<Ch>(), {first});
  if constexpr (sizeof(Ch) > 1) {
    msg::Note(plat::ConW(), said + L'\n' + tail, msg::Record(cs, kMsgPrgError, -1, line, std::wstring(), {said, tail}));
  } else {
    (void)cs, (void)line;
    msg::NoteOpen(plat::ConA(), said + tail);
  }
}

// One wide report: the lines `printed`, each with its line end, counted as `k`, and its
// record (the store's head `storeHead`, the constant's index) of the lines `kept`.
void ReportW(TCorrectScode& cs, MsgKind k, int recKind, int storeHead, int line, int constIndex,
             const std::wstring& subject, const std::vector<std::wstring>& printed,
             const std::vector<std::wstring>& kept) {
  std::wstring text;
  for (size_t i = 0; i < printed.size(); ++i) {
    if (i > 0) text += L'\n';
    text += printed[i];
  }
  TMsgRecW rec = msg::Record(cs, recKind, storeHead, line, subject, kept);
  rec.ConstIndex = constIndex;
  msg::Report(cs, k, plat::ConW(), text, rec);
}
void ReportW(TCorrectScode& cs, MsgKind k, int recKind, int storeHead, int line, int constIndex,
             const std::wstring& subject, const std::vector<std::wstring>& lines) {
  ReportW(cs, k, recKind, storeHead, line, constIndex, subject, lines, lines);
}

// The lines of a row of constant texts, filled (see the tables).
template <class Ch>
std::vector<std::basic_string<Ch>> ConstLines(const TCorrectScode& cs, const msg::Tx (&row)[kRowLen], MsgKind kind,
                                              int line, int k, const std::basic_string<Ch>& quoted,
                                              const std::basic_string<Ch>& value = {}) {
  // The store's constant heads: 11 in English, 5 in Japanese.
  const size_t h = msg::Col(cs) != 0 ? 11 : 5;
  std::basic_string<Ch> constHead;
  if constexpr (sizeof(Ch) > 1) {
    constHead = cs.HeadW[h];
  } else {
    constHead = cs.HeadA[h];
  }
  const std::basic_string<Ch> head = msg::LineHead<Ch>(cs, kind, line);
  const std::basic_string<Ch> nr = chtext::Num<Ch>(k + 1);
  std::vector<std::basic_string<Ch>> lines;
  for (size_t i = 0; i < kRowLen && row[i].a() != nullptr; ++i) {
    lines.push_back(msg::Fill(row[i].Get<Ch>(), {head, constHead, nr, quoted, value}));
  }
  return lines;
}
// The same lines as one.
template <class Ch>
std::basic_string<Ch> Joined(const std::vector<std::basic_string<Ch>>& lines) {
  std::basic_string<Ch> one;
  for (const auto& l : lines) one += l;
  return one;
}

template <class Str>
bool FindNonAdrConstMozi(const Str& text, std::basic_string_view<typename Str::value_type> allowed, size_t& pos) {
  pos = text.find_first_not_of(allowed.data(), 0, allowed.size());
  return pos != Str::npos;
}

}  // namespace

bool FindNonAdrConstMoziA(std::string text, size_t& pos) { return FindNonAdrConstMozi(text, kAdrConstMoziA, pos); }
bool FindNonAdrConstMoziW(std::wstring text, size_t& pos) { return FindNonAdrConstMozi(text, kAdrConstMoziW, pos); }

int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::string text, size_t& pos) {
  if (!FindNonAdrConstMoziA(text, pos)) return 0;
  const int lang = msg::Col(cs);
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::Fill(kAdrMoziA[lang].a(), {IntToStrA(static_cast<int>(pos) + 1), QuoteLocA(text)}));
  return 1;
}

int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::wstring text, int line, size_t& pos) {
  if (!FindNonAdrConstMoziW(text, pos)) return 0;
  const int lang = msg::Col(cs);
  const std::wstring q = QuoteW(text);
  const std::wstring head = msg::LineHead<wchar_t>(cs, MsgKind::Error, line);
  const int at = static_cast<int>(pos);
  const std::wstring second = msg::Fill(kAdrMoziW[lang].w(), {IntToWStr(at + 1), q});
  // The Japanese record keeps the head and the constant apart.
  if (lang == 0) {
    ReportW(cs, MsgKind::Error, kMsgError, 0, line, at, q, {head + q, second}, {head, q, second});
  } else {
    ReportW(cs, MsgKind::Error, kMsgError, 0, line, at, q, {head + q, second});
  }
  return 1;
}

int CkDecConstG(TCorrectScode& cs, std::wstring text, int line, int k) {
  std::wstring t = text;
  if (!t.empty() && (t[0] == L'+' || t[0] == L'-')) {
    t.erase(0, 1);
  } else if (t.empty() || !IsDigit(t[0])) {
    NoteBrokenLead(cs, line, kDecLead, FirstOf(t));
  }
  if (AllDigits(t)) return 0;
  const std::wstring q = QuoteW(t);
  ReportW(cs, MsgKind::Error, kMsgError, 0, line, k, q, ConstLines<wchar_t>(cs, kDecMozi[msg::Col(cs)], MsgKind::Error, line, k, q));
  return -1;
}

int CkDecConstGA(TCorrectScode& cs, std::string text, int line, int k) {
  std::string t = text;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    t.erase(0, 1);
  } else if (t.empty() || !IsDigit(t[0])) {
    NoteBrokenLead(cs, line, kDecLead, FirstOf(t));
  }
  if (AllDigits(t)) return 0;
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              Joined(ConstLines<char>(cs, kDecMozi[msg::Col(cs)], MsgKind::Error, line, k, QuoteA(t))));
  return -1;
}

int DecStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k) {
  size_t end = 0;
  const int v = plat::WcsToL32(text, &end, 10);
  if (v >= -32768 && v <= 32767) return v;
  ReportW(cs, MsgKind::Warning, kMsgWarning, 1, line, k, std::wstring(),
          ConstLines<wchar_t>(cs, kRange[msg::Col(cs)], MsgKind::Warning, line, k, std::wstring(), IntToWStr(v)));
  return v;
}

int DecStrToIntGA(TCorrectScode& cs, std::string text, int line, int k) {
  size_t end = 0;
  const int v = plat::StrToL32(text, &end, 10);
  // v + 32768 taken as an unsigned 32-bit number: one test for both ends.
  if (static_cast<uint32_t>(v) + 32768u <= 65535u) return v;
  msg::Report(cs, MsgKind::Warning, plat::ConA(),
              Joined(ConstLines<char>(cs, kRange[msg::Col(cs)], MsgKind::Warning, line, k, std::string(), IntToStrA(v))));
  return v;
}

// ---- hexadecimal constants ----

namespace {

// What the hexadecimal checks found: the code and the number of characters after "#".
struct HexVerdict {
  int code = 0;
  size_t count = 0;
};

template <class Str>
HexVerdict JudgeHex(const Str& rest, std::basic_string_view<typename Str::value_type> digits) {
  HexVerdict v;
  v.count = rest.size();
  if (rest.find_first_not_of(digits.data(), 0, digits.size()) != Str::npos) {
    v.code = -1;
  } else if (rest.size() > 4) {
    v.code = -2;
  } else if (rest.empty()) {
    v.code = -3;
  } else if (rest.size() < 4) {
    v.code = -4;
  }
  return v;
}

using Row = msg::Tx[kRowLen];

// The row of a hexadecimal verdict in the words of the wide or the narrow engines.
template <class Ch>
const Row& HexRow(const HexVerdict& v, int lang) {
  const int few = v.count == 1 ? 0 : 1;
  if (v.code == -1) return sizeof(Ch) > 1 ? kHexBadW[lang] : kHexBadA[lang];
  if (v.code == -2) return kHexLong[lang];
  if (v.code == -3) return kHexNone[lang];
  return sizeof(Ch) > 1 ? kHexShortW[lang][few] : *kHexShortA[lang][few];
}

}  // namespace

int CkHexConstG(TCorrectScode& cs, std::wstring text, int line, int k) {
  std::wstring rest = text;
  if (!text.empty() && text[0] == L'#') {
    rest.erase(0, 1);
  } else {
    NoteBrokenLead(cs, line, kHexLead, FirstOf(text));
  }
  const HexVerdict v = JudgeHex(rest, kHexMoziW);
  if (v.code == 0) return 0;
  const std::wstring q = QuoteW(text);
  ReportW(cs, MsgKind::Error, kMsgError, 0, line, k, q,
          ConstLines<wchar_t>(cs, HexRow<wchar_t>(v, msg::Col(cs)), MsgKind::Error, line, k, q,
                              IntToWStr(static_cast<int>(v.count))));
  return v.code;
}

int CkHexConstGA(TCorrectScode& cs, std::string text, int line, int k) {
  std::string rest = text;
  if (!text.empty() && text[0] == '#') {
    rest.erase(0, 1);
  } else {
    NoteBrokenLead(cs, line, kHexLead, FirstOf(text));
  }
  const HexVerdict v = JudgeHex(rest, kHexMoziA);
  if (v.code == 0) return 0;
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              Joined(ConstLines<char>(cs, HexRow<char>(v, msg::Col(cs)), MsgKind::Error, line, k, QuoteA(text),
                                      IntToStrA(static_cast<int>(v.count)))));
  return v.code;
}

int HexStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k) {
  if (text.size() < 2) return static_cast<int>(text.size());
  if (text[0] == L'#') text.replace(0, 1, L"0x");
  size_t end = 0;
  const int v = plat::WcsToL32(text, &end, 16);
  if (end != text.size()) {
    const std::wstring first = msg::Fill(kHexRestHead.w(), {cs.HeadW[10], IntToWStr(line + 1), IntToWStr(k)});
    ReportW(cs, MsgKind::Error, kMsgPrgError, -1, line, k, std::wstring(), {first}, {first, kHexRest[0][0].w(), kHexRest[0][1].w()});
  }
  return v;
}

int HexStrToIntGA(TCorrectScode& cs, std::string text, int line, int k) {
  if (text.size() < 2) return static_cast<int>(text.size());
  if (text[0] == '#') text.replace(0, 1, "0x");
  size_t end = 0;
  const int v = plat::StrToL32(text, &end, 0);
  if (end != text.size()) {
    msg::Report(cs, MsgKind::Error, plat::ConA(),
                msg::Fill(kHexRestHead.a(), {cs.HeadA[10], IntToStrA(line + 1), IntToStrA(k)}) + "\n" + kHexRest[1][0].a() +
                    "\n" + kHexRest[1][1].a());
  }
  return v;
}
