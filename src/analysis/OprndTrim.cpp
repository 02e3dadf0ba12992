// Cleaning the operand-and-comment text by the class of the opcode. The narrow and the
// wide cleaning share their helpers (one template per helper); the class tests are one
// table of mnemonics read by both widths.
#include "analysis/OprndTrim.h"

#include <cassert>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "analysis/Comments.h"
#include "analysis/FieldText.h"
#include "analysis/MnemonicKeys.h"
#include "analysis/OprndCore.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/Engines.h"
#include "store/MsgKit.h"

namespace {

// An opcode the cleaning has no class for (%1), said by the narrow engines only.
const msg::Tx kNotAnOpcode = TX("Prg. Error: %1 is not an op code defined in casl2.");

using oprnd::SameAscii;

constexpr std::string_view kJumpOps[] = {"JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP"};
constexpr std::string_view kRAdrOps[] = {"LD",  "ST",  "LAD", "ADDA", "ADDL", "SUBA", "SUBL", "AND",
                                         "OR",  "XOR", "SLA", "SRA",  "SLL",  "SRL",  "CPA",  "CPL"};
constexpr std::string_view kNoOprndOps[] = {"RPUSH", "RPOP", "RET", "NOP", "END"};
constexpr std::string_view kOneOprndOps[] = {"START", "POP", "DS", "IN", "OUT"};
constexpr std::string_view kAdrOnlyOps[] = {"CALL", "PUSH", "SVC"};
constexpr std::string_view kDcOp[] = {"DC"};

template <class Ch, size_t N>
bool InList(std::basic_string_view<Ch> op, const std::string_view (&list)[N]) {
  for (std::string_view m : list) {
    if (SameAscii(op, m)) return true;
  }
  return false;
}

template <class Ch>
bool IsNoOrOneOprndOp(std::basic_string_view<Ch> op) {
  return InList(op, kNoOprndOps) || InList(op, kOneOprndOps);
}

// The address class is the same set of mnemonics in both widths (the narrow cleaning
// spells it out as jump, CALL/PUSH/SVC, register-address).
template <class Ch>
bool IsAdrOprndOp(std::basic_string_view<Ch> op) {
  return InList(op, kRAdrOps) || InList(op, kAdrOnlyOps) || InList(op, kJumpOps);
}

// Before the first apostrophe or after the last one; a text without an apostrophe is
// outside all along.
template <class Ch>
struct QuotedPart {
  size_t first, last;
  explicit QuotedPart(const std::basic_string<Ch>& s)
      : first(s.find(Ch('\''))), last(s.rfind(Ch('\''))) {}
  bool Outside(size_t i) const { return first == std::basic_string<Ch>::npos || i < first || i > last; }
};

template <class Ch>
std::basic_string<Ch> TabToBlank(std::basic_string<Ch> s) {
  QuotedPart<Ch> q(s);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == Ch('\t') && q.Outside(i)) s[i] = Ch(' ');
  }
  return s;
}

template <class Ch>
std::basic_string<Ch> SqueezeBlank(const std::basic_string<Ch>& s) {
  QuotedPart<Ch> q(s);
  std::basic_string<Ch> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    bool runGoesOn = s[i] == Ch(' ') && i > 0 && s[i - 1] == Ch(' ') && q.Outside(i) && q.Outside(i - 1);
    if (!runGoesOn) out.push_back(s[i]);
  }
  return out;
}

// Only after the last apostrophe, and only when there is one: a text of plain operands
// keeps the blanks that the split reads as separators.
template <class Ch>
std::basic_string<Ch> CutBlankComma(std::basic_string<Ch> s) {
  size_t last = s.rfind(Ch('\''));
  if (last == std::basic_string<Ch>::npos) return s;
  std::basic_string<Ch> tail = s.substr(last + 1);
  std::basic_string<Ch> out;
  out.reserve(tail.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    if (tail[i] == Ch(' ')) {
      size_t j = tail.find_first_not_of(Ch(' '), i);
      bool nextToComma = (j != std::basic_string<Ch>::npos && tail[j] == Ch(',')) || (!out.empty() && out.back() == Ch(','));
      if (nextToComma) {
        i = (j == std::basic_string<Ch>::npos ? tail.size() : j) - 1;
        continue;
      }
    }
    out.push_back(tail[i]);
  }
  s.resize(last + 1);
  return s + out;
}

// Runs of blanks lose every second blank: search for two blanks, drop one, go on after
// the one that stays. Each call shortens a run once more.
template <class Ch>
std::basic_string<Ch> HalveBlankRuns(std::basic_string<Ch> s) {
  const Ch two[] = {Ch(' '), Ch(' '), Ch()};
  size_t p = s.find(two);
  while (p != std::basic_string<Ch>::npos) {
    s.erase(p, 1);
    p = s.find(two, p + 1);
  }
  return s;
}

template <class Ch>
std::basic_string<Ch> AllTabsToBlank(std::basic_string<Ch> s) {
  for (Ch& c : s) {
    if (c == Ch('\t')) c = Ch(' ');
  }
  return s;
}

enum class Cleaning { NoOrOne, Dc, Adr, None };

// The class of every mnemonic, found by its packed key in one table (the narrow member
// asks it of every line at every cleaning): the lists one after another, each with the
// class it stands for.
struct ClassList {
  const std::string_view* words;
  size_t n;
  Cleaning c;
};
constexpr ClassList kClassLists[] = {
    {kNoOprndOps, std::size(kNoOprndOps), Cleaning::NoOrOne}, {kOneOprndOps, std::size(kOneOprndOps), Cleaning::NoOrOne},
    {kDcOp, std::size(kDcOp), Cleaning::Dc},                  {kRAdrOps, std::size(kRAdrOps), Cleaning::Adr},
    {kAdrOnlyOps, std::size(kAdrOnlyOps), Cleaning::Adr},     {kJumpOps, std::size(kJumpOps), Cleaning::Adr},
};
constexpr size_t kClassWords = [] {
  size_t n = 0;
  for (const ClassList& l : kClassLists) n += l.n;
  return n;
}();
// The list the i-th word of them all stands in.
constexpr const ClassList& ListOfWord(size_t& i) {
  for (const ClassList& l : kClassLists) {
    if (i < l.n) return l;
    i -= l.n;
  }
  return kClassLists[0];
}
constexpr MnemonicKeys<kClassWords> kClassKeys([](size_t i) {
  const ClassList& l = ListOfWord(i);
  return l.words[i];
});

template <class Ch>
Cleaning ClassOf(std::basic_string_view<Ch> op) {
  size_t at = 0;
  const int found = kClassKeys.IndexOf(op);
  if (found < 0) return Cleaning::None;
  at = static_cast<size_t>(found);
  return ListOfWord(at).c;
}

std::wstring CleanW(Cleaning c, std::wstring s) {
  switch (c) {
    case Cleaning::NoOrOne: return TrimW(HalveBlankRuns(AllTabsToBlank(CutAtSemicolonW(std::move(s)))));
    case Cleaning::Dc: return TrimW(CutBlankCommaW(SqueezeBlankW(TabToBlankW(CutSemicolonW(std::move(s))))));
    case Cleaning::Adr: return TrimW(SqueezeBlankW(TabToBlankW(CutSemicolonW(std::move(s)))));
    case Cleaning::None: break;
  }
  return s;
}

// The narrow cleaning closes up blanks next to commas in every class.
std::string CleanA(Cleaning c, std::string s) {
  switch (c) {
    case Cleaning::NoOrOne:
      return TrimA(CutBlankEqualA(CutBlankCommaA(HalveBlankRuns(AllTabsToBlank(CutAtSemicolonA(std::move(s)))))));
    case Cleaning::Dc: return TrimA(CutBlankCommaA(SqueezeBlankA(TabToBlankA(CutSemicolonA(std::move(s))))));
    case Cleaning::Adr:
      return TrimA(CutBlankEqualA(CutBlankCommaA(SqueezeBlankA(TabToBlankA(CutSemicolonA(std::move(s)))))));
    case Cleaning::None: break;
  }
  return s;
}

template <class Ch>
std::basic_string<Ch> Clean(Cleaning c, std::basic_string<Ch> s) {
  if constexpr (sizeof(Ch) == 1) {
    return CleanA(c, std::move(s));
  } else {
    return CleanW(c, std::move(s));
  }
}

// Settled: no class would change the text. A later cleaning of the same line passes a
// settled text over by its mark instead of cleaning it once more to the same result.
// No semicolon: no cut. No tab, no two blanks together, no blank or tab at either end:
// tabs, squeezing, halving and trimming change nothing. No blank next to a comma after
// the last apostrophe: the comma close-up changes nothing.
// One walk: the last apostrophe and the last blank next to a comma are both known at
// its end, and only their order matters. Most characters are none of the four it looks
// at, and one test of a bit says so.
// The text is a field's or a string's, terminated (FindStop).
template <class Ch>
bool Settled(std::basic_string_view<Ch> s) {
  if (s.empty() || s.front() == Ch(' ') || s.back() == Ch(' ')) return false;
  assert(s.data()[s.size()] == Ch());
  constexpr uint64_t kLooked = ftext::StopBits('\'', ';', '\t', ' ');
  const size_t n = s.size();
  size_t lastApos = s.npos;
  size_t lastCommaBlank = s.npos;
  for (size_t i = 0; (i = ftext::FindStop(s.data(), n, i, kLooked)) < n; ++i) {
    const Ch c = s[i];
    if (c == Ch('\'')) {
      lastApos = i;
      continue;
    }
    if (c == Ch(';') || c == Ch('\t')) return false;
    if (c != Ch(' ')) continue;
    // Not at either end: a neighbour stands on each side.
    if (s[i + 1] == Ch(' ')) return false;
    if (s[i - 1] == Ch(',') || s[i + 1] == Ch(',')) lastCommaBlank = i;
  }
  return lastApos == s.npos || lastCommaBlank == s.npos || lastCommaBlank < lastApos;
}

// Whether a cleaning leaves the line as it is at its first look, which reads no block:
// an empty text, or in the wide member a text marked settled. Asked before the call,
// so that the many lines a later cleaning passes over cost no call.
template <class E>
bool PassedOver(const typename E::Line& line) {
  if constexpr (E::wide) {
    return line.OprndComStr.Marked() || line.OprndComStr.empty();
  } else {
    return line.OpStr.empty() || line.OprndComStr.empty();
  }
}

// The cleaning of a line by its class (CleanLine): few lines need it, and kept apart
// it costs the walk over the others nothing.
template <class E>
[[gnu::noinline]] bool CleanByClass(typename E::Line& line) {
  using Ch = typename E::Char;
  if (line.OpStr.empty() || line.OprndComStr.empty()) return false;
  Cleaning c = ClassOf<Ch>(line.OpStr.view());
  if (c == Cleaning::None) {
    if constexpr (!E::wide) {
      E::Con() << msg::Fill(kNotAnOpcode.a(), {line.OpStr.str()}) << std::endl;
    }
    return false;
  }
  if (line.OprndComStr.Marked()) return false;
  bool changed = false;
  if (!Settled(line.OprndComStr.view())) {
    std::basic_string<Ch> cleaned = Clean(c, line.OprndComStr.str());
    changed = cleaned != line.OprndComStr.view();
    if (changed) line.OprndComStr = cleaned;
    if (!Settled<Ch>(cleaned)) return changed;
  }
  line.OprndComStr.Mark();
  return changed;
}

// One cleaning of a line's operand text; true when it changed the text.
template <class E>
bool CleanLine(typename E::Line& line) {
  if constexpr (E::wide) {
    // The wide member says nothing of any line, so a text needs its class only when
    // cleaning would change it: a settled text is marked whatever its opcode (no class
    // would change it, and a changed text loses the mark). The mark and the emptiness
    // are read without touching the block; the opcode is read only for the rest.
    auto& text = line.OprndComStr;
    if (text.Marked() || text.empty()) return false;
    if (Settled(text.view())) {
      text.Mark();
      return false;
    }
    if (line.OpStr.empty()) return false;
  }
  return CleanByClass<E>(line);
}

template <class E>
int TrimZenOprndCom(int prg) {
  int first = 0, last = 0;
  if (!PrgLinesWithEnd<E>(prg, first, last)) return 0;
  auto& lines = E::Lines();
  for (int i = first; i <= last; ++i) CleanLine<E>(lines[static_cast<size_t>(i)]);
  return 0;
}

// A cleaning that leaves a text as it is leaves it so every later time, so a line stops
// at the first such cleaning. (The narrow member's "Prg. Error" changes no text: the
// opcode check has stopped the pipeline before a line of an opcode in no class can be
// here.)
template <class E>
int TrimZenOprndComAgain(int prg) {
  int first = 0, last = 0;
  if (!PrgLinesWithEnd<E>(prg, first, last)) return 0;
  const size_t later = E::Prgs().size() - 1 - static_cast<size_t>(prg);
  auto& lines = E::Lines();
  for (int i = first; i <= last; ++i) {
    auto& line = lines[static_cast<size_t>(i)];
    for (size_t k = 0; k < later && !PassedOver<E>(line) && CleanLine<E>(line); ++k) {
    }
  }
  return 0;
}

template <class E>
int TrimSrcLines(int prg) {
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    auto& text = lines[i].OprndComStr;
    // A text the cleaning marked is settled: no blank or tab at either end.
    if (text.empty() || text.Marked()) continue;
    // Assigned only when the trim changes it, so the text keeps its mark.
    const auto trimmed = ftext::TrimRight(ftext::TrimLeft(text.view()));
    if (trimmed.size() != text.size()) text = trimmed;
  }
  return 0;
}

}  // namespace

bool IsJumpOpA(const std::string& op) { return InList<char>(op, kJumpOps); }
bool IsJumpOpW(const std::wstring& op) { return InList<wchar_t>(op, kJumpOps); }
bool IsRAdrOpA(const std::string& op) { return InList<char>(op, kRAdrOps); }
bool IsRAdrOpW(const std::wstring& op) { return InList<wchar_t>(op, kRAdrOps); }
bool IsNoOprndOpW(const std::wstring& op) { return InList<wchar_t>(op, kNoOprndOps); }
bool IsNoOrOneOprndOpA(const std::string& op) { return IsNoOrOneOprndOp<char>(op); }
bool IsNoOrOneOprndOpW(const std::wstring& op) { return IsNoOrOneOprndOp<wchar_t>(op); }
bool IsAdrOprndOpW(const std::wstring& op) { return IsAdrOprndOp<wchar_t>(op); }

std::wstring TabToBlankW(std::wstring s) { return TabToBlank(std::move(s)); }
std::string TabToBlankA(std::string s) { return TabToBlank(std::move(s)); }
std::wstring SqueezeBlankW(std::wstring s) { return SqueezeBlank(s); }
std::string SqueezeBlankA(std::string s) { return SqueezeBlank(s); }
std::wstring CutBlankCommaW(std::wstring s) { return CutBlankComma(std::move(s)); }
std::string CutBlankCommaA(std::string s) { return CutBlankComma(std::move(s)); }

// A blank next to "=" is left where it is: the wide engines have no such step, and a
// blank before "=" is the separator the split cuts at, so keeping it lets the narrow
// and the wide engines cut the same operands.
std::string CutBlankEqualA(std::string s) { return s; }

int TrimZenOprndComNW(int prg) { return TrimZenOprndCom<EngineNWW>(prg); }
int TrimZenOprndComNACS(int prg) { return TrimZenOprndCom<EngineNA>(prg); }
int TrimZenOprndComAgainNW(int prg) { return TrimZenOprndComAgain<EngineNWW>(prg); }
int TrimZenOprndComAgainNACS(int prg) { return TrimZenOprndComAgain<EngineNA>(prg); }
int TrimSrcLinesW(int prg) { return TrimSrcLines<EngineNWW>(prg); }
int TrimSrcLinesA(int prg) { return TrimSrcLines<EngineNA>(prg); }

int SetComFromOprndComA(int line) {
  auto& lines = BasicDataP->vecSrcA;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  SrcDataA& l = lines[line];
  if (!l.OprndComStr.empty() && l.ComStr.empty()) l.ComStr = TrimZenA(l.OprndComStr.str());
  return 0;
}
