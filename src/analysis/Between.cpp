// Text between two programs. The walk over the gaps and the subject of a report are
// shared; each engine group prints its own layout of the same sentences (the wide one
// also keeps a record whose lines are what the console showed, so the replay of an
// English report still carries the full-width hint).
#include "analysis/Between.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {


// ---- texts ----

// The three Japanese sentences, and the two that follow for a lone full-width blank.
const msg::Tx kJa[3] = {
    TX("プログラムとプログラムの間にソースコードがある。"),
    TX("END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。"),
    TX("コメント記号(;)を前置する、あるいは、削除する。"),
};
const msg::Tx kJaZen[2] = {
    TX("それは「全角の空白」文字である。"),
    TX("「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 "),
};

// English: the four sentences of the wide and narrow members, and the full-width hint
// (the narrow members print the hint as two lines).
const msg::Tx kEn[4] = {
    TX(": There are some unknown string between two programs. "),
    TX("There are some unknown string between END and START. "),
    TX("It should be deleted. Or a comment mark(;) "),
    TX("is expected at the left side of the description."),
};
const msg::Tx kEnZen[2] = {
    TX("It is not a 1-byte space, but a 2-byte one.  "),
    TX("A 2-byte space is not allowed for use in CASL2. "),
};
// The first English line of the wide members (%1 the kind head, %2 the store's line
// word, %3 the line number, %4 the quoted subject) and of the narrow ones (%1 the line
// head, %2 the quoted subject); NH says it all in one text.
const msg::Tx kEnFirstW = TX("%1%2%3: %4 ");
const msg::Tx kEnFirstA = TX("%1%2 ");
const msg::Tx kEnNH = TX(
    "%1%2%3; %4 "
    ": There are some unknown string between programs.\n"
    "There are some unknown string between END and START.\n"
    "It should be deleted. Or a comment mark(;) is expected at the left side.");

// The texts of a row joined, in the engine's width.
template <class Ch, size_t N>
std::basic_string<Ch> Joined(const msg::Tx (&row)[N]) {
  std::basic_string<Ch> out;
  for (const msg::Tx& t : row) out += t.View<Ch>();
  return out;
}

// ---- shared cores ----

// The subject of a gap line: from its first to its last character that is not empty
// (`empties` are the characters that count as empty). False for an empty line.
template <class Ch>
bool Subject(std::basic_string_view<Ch> text, std::basic_string_view<Ch> empties, size_t& f, size_t& l) {
  f = text.find_first_not_of(empties);
  if (f == std::basic_string_view<Ch>::npos) return false;
  l = text.find_last_not_of(empties);
  return true;
}

bool IsZenBlank(std::wstring_view subject) { return subject == L"\x3000"; }
bool IsZenBlank(std::string_view subject) { return subject == "\x81\x40"; }

// The trace the narrow members print before their report.
// Its lines: %1 and %2 the first and last index of the subject, %3 the whole line,
// %4 the subject, %5 the subject's length.
const msg::Tx kTrace[6] = {TX(""), TX("indexFirst=%1"), TX("indexLast=%2"), TX("1. [%3]"), TX("2. [%4]"),
                           TX("3. size=%5")};
void Trace(std::string_view whole, size_t f, size_t l, std::string_view subject) {
  std::ostream& os = plat::ConA();
  for (const msg::Tx& t : kTrace) {
    os << msg::Fill(t.a(), {std::to_string(f), std::to_string(l), std::string(whole), std::string(subject),
                          std::to_string(subject.size())})
       << std::endl;
  }
}

void ReportW(TCorrectScode& cs, int i, const std::wstring& subject) {
  bool zen = IsZenBlank(subject);
  std::vector<std::wstring> shown;
  std::vector<std::wstring> lines;
  if (msg::Col(cs) == 0) {
    shown.push_back(msg::KindHead<wchar_t>(cs, MsgKind::Error) + IntToWStr(i + 1) + cs.HeadW[4] + QuoteLocW(subject) +
                    Joined<wchar_t>(kJa));
    for (const msg::Tx& t : kJa) lines.push_back(t.w());
    if (zen) {
      shown.push_back(Joined<wchar_t>(kJaZen));
      for (const msg::Tx& t : kJaZen) lines.push_back(t.w());
    }
  } else {
    // The record keeps each console line whole.
    lines.push_back(msg::Fill(kEnFirstW.w(), {msg::KindHead<wchar_t>(cs, MsgKind::Error), cs.HeadW[10],
                                            MbStrToWStr(IntToStrA(i + 1)), QuoteW(subject)}));
    lines.push_back(Joined<wchar_t>(kEn));
    if (zen) lines.push_back(Joined<wchar_t>(kEnZen));
    shown = lines;
  }
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, i, QuoteW(subject), lines);
  rec.TrailerA = GetEmptyStr("", "", "");
  msg::ReportLines(cs, MsgKind::Error, plat::ConW(), shown, rec);
}

void ReportA(TCorrectScode& cs, int i, const std::string& subject) {
  bool zen = IsZenBlank(subject);
  std::vector<std::string> shown;
  std::string head = msg::LineHead<char>(cs, MsgKind::Error, i);
  if (msg::Col(cs) == 0) {
    shown.push_back(head + QuoteA(subject) + Joined<char>(kJa));
    if (zen) shown.push_back(Joined<char>(kJaZen));
  } else {
    shown.push_back(msg::Fill(kEnFirstA.a(), {head, QuoteA(subject)}) + Joined<char>(kEn));
    if (zen) shown.insert(shown.end(), {kEnZen[0].a(), kEnZen[1].a()});
  }
  msg::ReportLines(cs, MsgKind::Error, plat::ConA(), shown);
}

void ReportNH(TCorrectScode& cs, int i, const std::string& subject) {
  bool zen = IsZenBlank(subject);
  std::vector<std::string> shown;
  if (msg::Col(cs) == 0) {
    shown.push_back(msg::LineHead<char>(cs, MsgKind::Error, i) + QuoteA(subject) + kJa[0].a());
    shown.insert(shown.end(), {kJa[1].a(), kJa[2].a()});
    if (zen) shown.insert(shown.end(), {kJaZen[0].a(), kJaZen[1].a()});
  } else {
    shown.push_back(msg::Fill(kEnNH.a(), {msg::KindHead<char>(cs, MsgKind::Error), cs.HeadA[10], IntToStrA(i + 1),
                                        QuoteA(subject)}));
    if (zen) shown.insert(shown.end(), {kEnZen[0].a(), kEnZen[1].a()});
  }
  msg::ReportLines(cs, MsgKind::Error, plat::ConA(), shown);
}

template <class E>
int OutsideLines(TCorrectScode& cs) {
  using Ch = typename E::Char;
  using View = std::basic_string_view<Ch>;
  static constexpr Ch kEmpties[] = {Ch(' '), Ch('\t'), Ch()};
  auto& prgs = E::Prgs();
  auto& lines = E::Lines();
  if (prgs.size() < 2) return 0;
  for (size_t k = 0; k + 1 < prgs.size(); ++k) {
    for (int i = prgs[k].EndLine + 1; i < prgs[k + 1].StartLine; ++i) {
      if (i < 0 || static_cast<size_t>(i) >= lines.size()) continue;
      View text = lines[i].WorkStr.view();
      size_t f = 0, l = 0;
      if (!Subject(text, View(kEmpties), f, l)) continue;
      typename E::Str subject(text.substr(f, l - f + 1));
      if constexpr (E::wide) {
        ReportW(cs, i, subject);
      } else {
        Trace(text, f, l, subject);
        ReportA(cs, i, subject);
      }
      return -1;
    }
  }
  return 0;
}

}  // namespace

int IsAnySrcOutsideStartEndNW() { return OutsideLines<EngineNWW>(*CorrectScodeP); }
int IsAnySrcOutsideSartEndNACS() { return OutsideLines<EngineNA>(*CorrectScodeP); }

int IsThereAnySrcOutsideSartEndInMultPrgsCS() {
  TCorrectScode& cs = *CorrectScodeP;
  int n = BasicDataP->GetPrgKazuInFile();
  // The line tables hold six programs; a larger count walks only what they hold.
  if (n > kNhPrgSlots - 1) n = kNhPrgSlots - 1;
  for (int k = 0; k + 1 < n; ++k) {
    int from = cs.EndLineList[k] + 1;
    int to = cs.StartLineList[k + 1];
    if (from < 0) from = 0;
    if (to > kNhLines + 1) to = kNhLines + 1;
    for (int i = from; i < to; ++i) {
      const char* row = BasicDataP->ChHLine[i];
      std::string_view text(row, strnlen(row, sizeof BasicDataP->ChHLine[i]));
      size_t f = 0, l = 0;
      if (!Subject(text, std::string_view(" "), f, l)) continue;
      std::string subject(text.substr(f, l - f + 1));
      Trace(text, f, l, subject);
      ReportNH(cs, i, subject);
      return -1;
    }
  }
  return 0;
}
