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
const wchar_t* const kJaW[3] = {
    L"プログラムとプログラムの間にソースコードがある。",
    L"END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
    L"コメント記号(;)を前置する、あるいは、削除する。",
};
const wchar_t* const kJaZenW[2] = {
    L"それは「全角の空白」文字である。",
    L"「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 ",
};
const char* const kJaA[3] = {
    "プログラムとプログラムの間にソースコードがある。",
    "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。",
    "コメント記号(;)を前置する、あるいは、削除する。",
};
const char* const kJaZenA[2] = {
    "それは「全角の空白」文字である。",
    "「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 ",
};

// English: the four sentences of the wide and narrow members, and the full-width hint.
const wchar_t* const kEnW[4] = {
    L": There are some unknown string between two programs. ",
    L"There are some unknown string between END and START. ",
    L"It should be deleted. Or a comment mark(;) ",
    L"is expected at the left side of the description.",
};
const wchar_t* const kEnZenW[2] = {
    L"It is not a 1-byte space, but a 2-byte one.  ",
    L"A 2-byte space is not allowed for use in CASL2. ",
};
const char* const kEnA =
    ": There are some unknown string between two programs. "
    "There are some unknown string between END and START. "
    "It should be deleted. Or a comment mark(;) "
    "is expected at the left side of the description.";
const char* const kEnNH =
    ": There are some unknown string between programs.\n"
    "There are some unknown string between END and START.\n"
    "It should be deleted. Or a comment mark(;) is expected at the left side.";
// The narrow members print the hint as two lines, the first ending in its own line end.
const char* const kEnZenA[2] = {
    "It is not a 1-byte space, but a 2-byte one.  \n",
    "A 2-byte space is not allowed for use in CASL2. ",
};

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
void Trace(std::string_view whole, size_t f, size_t l, std::string_view subject) {
  std::ostream& os = plat::ConA();
  os << std::endl;
  os << "indexFirst=" << f << std::endl;
  os << "indexLast=" << l << std::endl;
  os << "1. [" << whole << "]" << std::endl;
  os << "2. [" << subject << "]" << std::endl;
  os << "3. size=" << subject.size() << std::endl;
}

void ReportW(TCorrectScode& cs, int i, const std::wstring& subject) {
  bool zen = IsZenBlank(subject);
  std::wostream& os = plat::ConW();
  std::vector<std::wstring> lines;
  if (msg::Col(cs) == 0) {
    os << cs.KindHeadW(MsgKind::Error) << IntToWStr(i + 1) << cs.HeadW[4] << QuoteLocW(subject);
    for (const wchar_t* t : kJaW) {
      os << t;
      lines.push_back(t);
    }
    os << std::endl;
    if (zen) {
      for (const wchar_t* t : kJaZenW) {
        os << t;
        lines.push_back(t);
      }
      os << std::endl;
    }
  } else {
    // The record keeps each console line whole.
    lines.push_back(cs.KindHeadW(MsgKind::Error) + cs.HeadW[10] + MbStrToWStr(IntToStrA(i + 1)) + L": " +
                    QuoteW(subject) + L" ");
    std::wstring second;
    for (const wchar_t* t : kEnW) second += t;
    lines.push_back(second);
    if (zen) lines.push_back(std::wstring(kEnZenW[0]) + kEnZenW[1]);
    for (const std::wstring& l : lines) os << l << std::endl;
  }
  cs.Count(MsgKind::Error);
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, i, QuoteW(subject), lines);
  rec.TrailerA = GetEmptyStr("", "", "");
  MsgStoreP->Append(rec);
}

void ReportA(TCorrectScode& cs, int i, const std::string& subject) {
  bool zen = IsZenBlank(subject);
  std::ostream& os = plat::ConA();
  if (msg::Col(cs) == 0) {
    os << cs.LineHeadA(MsgKind::Error, i) << QuoteA(subject) << kJaA[0] << kJaA[1] << kJaA[2] << std::endl;
    if (zen) os << kJaZenA[0] << kJaZenA[1] << std::endl;
  } else {
    os << cs.LineHeadA(MsgKind::Error, i) << QuoteA(subject) << " " << kEnA << std::endl;
    if (zen) os << kEnZenA[0] << kEnZenA[1] << std::endl;
  }
  cs.Count(MsgKind::Error);
}

void ReportNH(TCorrectScode& cs, int i, const std::string& subject) {
  bool zen = IsZenBlank(subject);
  std::ostream& os = plat::ConA();
  if (msg::Col(cs) == 0) {
    os << cs.LineHeadA(MsgKind::Error, i) << QuoteA(subject) << kJaA[0] << std::endl;
    os << kJaA[1] << std::endl;
    os << kJaA[2] << std::endl;
    if (zen) {
      os << kJaZenA[0] << std::endl;
      os << kJaZenA[1] << std::endl;
    }
  } else {
    os << cs.KindHeadA(MsgKind::Error) << cs.HeadA[10] << IntToStrA(i + 1) << "; " << QuoteA(subject) << " "
       << kEnNH << std::endl;
    if (zen) os << kEnZenA[0] << kEnZenA[1] << std::endl;
  }
  cs.Count(MsgKind::Error);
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
