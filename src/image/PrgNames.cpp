// The name check of a program: the label of its START line must be there, begin with a
// capital letter, hold capital letters and digits only, be 1 to 8 characters long and
// not name a register. Only a name that passes is stored, in the program record and as
// the START line's label, so every later lookup by name sees good names only. The
// checks stop at the first rule broken (a bad character may bring the small-letter
// report with it).
#include "image/PrgNames.h"

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "analysis/ZenKaku.h"
#include "image/Passes.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/CharText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using chtext::Num;

enum Report { kNoLabel = 0, kFirst, kBadChar, kSmall, kLength, kRegister, kReportCount };

// Results of the check by the rule broken.
const int kResult[kReportCount] = {-1, -2, -3, -3, -4, -5};

// ---- message tables: [family][report][language]; family 0 the wide engines (NaW, NWW,
// WP), 1 the narrow ones (AP, NA). ----
// %1 the error head, %2 the line number, %3 the quoted label of the location part,
// %4 the quoted label of the text, %5 the position or the length.

// The location part, which the wide record does not keep.
const msg::Tx kLocation[2][kReportCount][2] = {
    {
        {TX("%1%2 行目： "), TX("%1line %2: ")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX(""), TX("")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX("%1%2 行目： "), TX("%1%3line %2: ")},
    },
    {
        {TX("%1%2 行目： "), TX("%1line %2: ")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX(""), TX("")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
        {TX("%1%3%2 行目： "), TX("%1%3line %2: ")},
    },
};

// The text after the location part. Some narrow texts end without a line break, so
// what comes next continues the line.
const msg::Tx kText[2][kReportCount][2] = {
    {
        {TX("START アセンブラ命令の左にラベルが必要です。\n"),
         TX("A label is expected at the left side of the START assembler instruction. \n")},
        {TX("ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n"),
         TX("The first letter of a label must be a capital alphabetical letter. " MSG_REC_BREAK
            "A numeral is not allowed to be used as the first letter of a label. \n")},
        {TX("ラベル %4" MSG_REC_BREAK " の第 %5 文字目に英大文字、 数字 以外の文字が使われている。 \n"),
         TX("There is non-alpha-numeral character in the label of %4. \n")},
        {TX("ラベル %4 の第 %5 文字目に英小文字が使われている。 英小文字は使えない。 \n"),
         TX("There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n")},
        {TX("ラベル の長さは８文字までの制限（仕様）がある。。 \n%4: %5 文字ある。\n"),
         TX("A label must be 1 to 8 characters in length. \nLabel: %4: There are %5 letters in it. \n")},
        {TX("ラベルに予約語(GR0 - GR7) は使えない。\n"),
         TX("The reserved words(GR0-GR7) are not allowed in a label. \n")},
    },
    {
        {TX("START アセンブラ命令の左にラベルが必要です。\n"),
         TX("A label is expected at the left side of the START assembler instruction. \n")},
        {TX("ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。\n"),
         TX("The first letter of a label must be a capital alphabetical letter. "
            "A numeral is not allowed to be used as the first letter of a label. \n")},
        {TX("ラベル %4 の第 %5 文字目に英大文字、 数字 以外の文字が使われている。 "),
         TX("There is non-alpha-numeral character in the label of %4. ")},
        {TX("ラベル %4 の第 %5 文字目に英小文字が使われている。 英小文字は使えない。 "),
         TX("There is a small letter in the label. A small letter is not allowed in a lebel of casl2. \n")},
        {TX("ラベル の長さは８文字まで。 \n%4: %5 文字ある。\n"),
         TX("A label must be 1 to 8 characters in length. \nLabel: %4: There are %5 letters in it. \n")},
        {TX("ラベルに予約語(GR0 - GR7) は使えない。\n"),
         TX("The reserved words(GR0-GR7) are not allowed in a label. \n")},
    },
};

template <class Ch>
bool IsSep(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

template <class Ch>
bool IsCapital(Ch c) {
  const auto u = static_cast<std::make_unsigned_t<Ch>>(c);
  return u >= 'A' && u <= 'Z';
}

// What the two families do differently besides their texts: the full-width blank check,
// the finders (both give 1-based positions here, 0 for none), the quoting and how the
// name is stored.
struct WideWays {
  static bool ZenBlank(TCorrectScode& cs, const std::wstring& l, int line) {
    return ZenKakuSpaceAnalystNW(cs, l, static_cast<unsigned>(line)) != 0;
  }
  // The wide finders count from 0 and give 0 for none; the first character has passed
  // already, so a find is never at 0.
  static int BadPos(const std::wstring& l) {
    const int k = CkMoziAlNumCapW(l);
    return k > 0 ? k + 1 : 0;
  }
  static int SmallPos(const std::wstring& l) {
    const int k = CkMoziSmallW(l);
    return k > 0 ? k + 1 : 0;
  }
  static std::wstring LocQuote(const std::wstring& l) { return QuoteW(l); }
  static std::wstring TextQuote(const std::wstring& l) { return QuoteW(l); }
  static std::wstring Stored(const std::wstring& l) { return TrimW(l); }
  static const std::wstring* RegNames(const TCorrectScode& cs) { return cs.GRNameWStr; }
};

struct NarrowWays {
  static bool ZenBlank(TCorrectScode& cs, const std::string& l, int line) {
    return ZenKakuSpaceAnalyst(cs, l.c_str(), line);
  }
  static int BadPos(const std::string& l) { return FindNonAlNumCapA(l); }
  static int SmallPos(const std::string& l) { return FindSmallLetterA(l); }
  static std::string LocQuote(const std::string& l) { return QuoteLocA(l); }
  static std::string TextQuote(const std::string& l) { return QuoteA(l); }
  static std::string Stored(const std::string& l) { return l; }
  static const std::string* RegNames(const TCorrectScode& cs) { return cs.GRNameStr; }
};

template <class E>
using Ways = std::conditional_t<E::wide, WideWays, NarrowWays>;

// Prints one report, counts it and, in the wide engines, keeps its record. `pos` is the
// 1-based position or the length the text names (0 when it names none).
template <class E>
int ReportName(TCorrectScode& cs, Report r, int line, const typename E::Str& label, int pos) {
  using Ch = typename E::Char;
  using W = Ways<E>;
  constexpr int fam = E::wide ? 0 : 1;
  const int lang = msg::Col(cs);
  const auto& head = msg::KindHead<Ch>(cs, MsgKind::Error);
  const auto loc = msg::FillLines<Ch>(kLocation[fam][r][lang].Get<Ch>(),
                               {head, Num<Ch>(line + 1), W::LocQuote(label)});
  const auto text = msg::FillLines<Ch>(kText[fam][r][lang].Get<Ch>(),
                                {head, Num<Ch>(line + 1), W::LocQuote(label), W::TextQuote(label), Num<Ch>(pos)});
  if constexpr (E::wide) {
    TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, r == kNoLabel ? std::wstring() : QuoteW(label), text.lines);
    if (r == kBadChar || r == kSmall) rec.ConstIndex = pos - 1;
    msg::ReportOpen(cs, MsgKind::Error, E::Con(), loc.printed + text.printed, rec);
  } else {
    msg::ReportOpen(cs, MsgKind::Error, E::Con(), loc.printed + text.printed);
  }
  return kResult[r];
}

template <class E>
int PrgNameCheck(TCorrectScode& cs, int prg) {
  using Str = typename E::Str;
  using W = Ways<E>;
  auto& prgs = E::Prgs();
  auto& lines = E::Lines();
  // A program or START line outside the file has no label to look at.
  if (prg < 0 || prg >= static_cast<int>(prgs.size())) return 0;
  const int u = prgs[static_cast<size_t>(prg)].StartLine;
  if (u < 0 || u >= static_cast<int>(lines.size())) return 0;
  const auto work = lines[static_cast<size_t>(u)].WorkStr.view();

  if (!work.empty() && IsSep(work[0])) return ReportName<E>(cs, kNoLabel, u, Str(), 0);
  size_t d = 0;
  while (d < work.size() && !IsSep(work[d])) ++d;
  const Str label(work.substr(0, d));

  // The full-width blank is reported by its own check; the name counts it once more.
  if (W::ZenBlank(cs, label, u)) cs.Count(MsgKind::Error);
  if (label.empty() || !IsCapital(label[0])) return ReportName<E>(cs, kFirst, u, label, 0);
  if (const int p = W::BadPos(label); p > 0) {
    ReportName<E>(cs, kBadChar, u, label, p);
    if (const int q = W::SmallPos(label); q > 0) ReportName<E>(cs, kSmall, u, label, q);
    return kResult[kBadChar];
  }
  if (label.size() > 8) return ReportName<E>(cs, kLength, u, label, static_cast<int>(label.size()));
  const Str* regs = W::RegNames(cs);
  for (int g = 0; g < 8; ++g) {
    if (label == regs[g]) return ReportName<E>(cs, kRegister, u, label, 0);
  }
  const Str name = W::Stored(label);
  prgs[static_cast<size_t>(prg)].PrgName = name;
  // The label keeps its text when a second check finds the same name.
  if (lines[static_cast<size_t>(u)].LabelStr.view() != name) lines[static_cast<size_t>(u)].LabelStr = name;
  return 0;
}

}  // namespace

int CkPrgNameNW(TCorrectScode& cs, int prg) { return PrgNameCheck<EngineNWW>(cs, prg); }
int CkPrgNameNACS(TCorrectScode& cs, int prg) { return PrgNameCheck<EngineNA>(cs, prg); }
