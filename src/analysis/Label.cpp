// Label syntax. Every engine runs the same passes over the labels of a program, one
// pass after the other (so a learner sees all lone labels first, then all bad first
// characters, ...); the engines differ in how a label is taken from the line, in the
// finder and full-width check they use, and in their wording. The passes are one
// template over a small policy per engine family; the texts stand in tables beside it.
#include "analysis/Label.h"

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/ZenKaku.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

enum Check { kLone = 0, kFirst, kChars, kLen, kReg, kCheckCount };

// ---- message tables; 0 Japanese, 1 English ----
// Placeholders: %1 the quoted label, %2 the label, %3 the length limit, %4 the
// label's length. A null text is a check the engine does not report.

// The wide engines keep each report as a record too: the first text and the second
// text are its two text lines; the prefix is printed and not kept.
struct MsgW {
  msg::Tx prefix;
  msg::Tx text1;
  msg::Tx text2;
  bool text2OwnLine;
};
const MsgW kMsgW[kCheckCount][2] = {
    {{TX(": "), TX("%1: ラベルはあるが、命令語の記述がない。"), {}, false}, {TX(""), TX("%1: "), {}, false}},
    {{TX(""), TX("%1: "), {}, false}, {TX(""), TX("%1: "), {}, false}},
    {{TX(""), TX("ラベル %2 に英大文字、 数字 以外の文字が使われている。 "), {}, false},
     {TX(""), TX("There is an unsuitable character in the label of '%2'. "), {}, false}},
    {{TX(""), TX("%1"), TX(" ラベルの長さは %3 文字までに制限されている。 %4 文字ある。"), false},
     {TX(""), TX("%1  A label must be 1 to 8 characters in length. It includes %4 characters in it. "), {}, false}},
    {{TX(""), TX("ラベルに予約語(GR0 - GR7) は使えない。"), TX("CASL2の仕様　2.1（注）"), false},
     {TX(""), TX("%2 is one of the reserved words(GR0-GR7). "),
      TX("Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) "), true}},
};

// The narrow engines print one line after the line head. [0] AP and NA, [1] NH.
enum NarrowKind { kNarrowAN = 0, kNarrowNH = 1 };
const msg::Tx kMsgA[2][kCheckCount][2] = {
    {
        {TX(": %1: ラベルはあるが、命令語の記述がない。"),
         TX("%1: A label is detected. But there is not any instruction code in the line. ")},
        {TX("%1: ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。"),
         TX("%1: The first letter of a label must be a capital alphabetical letter. "
         "A numeral cannot be used as the first letter. ")},
        {TX("ラベル %2 に英大文字、 数字 以外の文字が使われている。 "), TX("\"%2\" There is an unsuitable character for a label.")},
        {TX("%1 ラベルの長さは %3 文字まで。 %4 文字ある。"),
         TX("%1 A label must be 1 to 8 characters in length. It includes %4 characters in it. ")},
        {TX("ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）"),
         TX("%2 is one of the reserved words(GR0-GR7). Reserved words, GR0 through GR7, are not available for labels. "
         "Spec. of CASL2   2.1 (Note) ")},
    },
    {
        {{}, {}},
        {TX("ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。"),
         TX("The first letter of a label must be a capital alphabetical letter. "
         "A numeral cannot be used as the first letter. ")},
        {TX("ラベル %2 に英大文字、 数字 以外の文字が使われている。 "),
         TX("There is an unsuitable character in the label of '%2'. ")},
        {TX("%1 ラベルの長さは %3 文字まで。 %4 文字ある。"),
         TX("%1: A label must be 1 to 8 characters in length. There are %4 characters in it. ")},
        {TX("ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）"),
         TX("%2 is one of the reserved words(GR0-GR7). Reserved words, GR0 through GR7, are not available for labels. "
         "Spec. of CASL2   2.1 (Note) ")},
    },
};


std::string NumText(int n, char) { return IntToStrA(n); }
std::wstring NumText(int n, wchar_t) { return IntToWStr(n); }
std::string Quoted(const std::string& s) { return QuoteA(s); }
std::wstring Quoted(const std::wstring& s) { return QuoteW(s); }

// A label that itself holds "%1" stays as written.
template <class Ch>
std::basic_string<Ch> FillLabel(const Ch* text, const std::basic_string<Ch>& label, int limit) {
  return msg::Fill(text, {Quoted(label), label, NumText(limit, Ch()), NumText(static_cast<int>(label.size()), Ch())});
}

template <class Ch>
bool IsSep(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

template <class Ch>
bool IsCapital(Ch c) {
  auto u = static_cast<std::make_unsigned_t<Ch>>(c);
  return u >= 'A' && u <= 'Z';
}

// ---- engine policies ----

struct PolicyW {
  using Str = std::wstring;
  using View = std::wstring_view;
  static void Report(TCorrectScode& cs, int line, Check c, const Str& label) {
    const int lang = msg::Col(cs);
    const MsgW& m = kMsgW[c][lang];
    Str t1 = FillLabel(m.text1.w(), label, cs.MaxLabelLen);
    Str t2 = m.text2.w() != nullptr ? FillLabel(m.text2.w(), label, cs.MaxLabelLen) : Str();
    Str first = msg::LineHead<wchar_t>(cs, MsgKind::Error, line) + m.prefix.w() + t1;
    TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, QuoteW(label), {t1, t2});
    if (m.text2OwnLine) {
      msg::ReportLines(cs, MsgKind::Error, plat::ConW(), {first, t2}, rec);
    } else {
      msg::Report(cs, MsgKind::Error, plat::ConW(), first + t2, rec);
    }
  }
  static int BadCharPos(View label) { return CkMoziAlNumCapW(label); }
  static void ZenCheck(TCorrectScode& cs, const Str& label, int line) {
    ZenKakuSpaceAnalystNW(cs, label, static_cast<unsigned>(line));
  }
  static bool IsRegName(const TCorrectScode& cs, View label) {
    for (const Str& name : cs.GRNameWStr) {
      if (name.empty()) break;
      if (name == label) return true;
    }
    return false;
  }
};

template <NarrowKind K>
struct PolicyA {
  using Str = std::string;
  using View = std::string_view;
  static void Report(TCorrectScode& cs, int line, Check c, const Str& label) {
    msg::Report(cs, MsgKind::Error, plat::ConA(),
                msg::LineHead<char>(cs, MsgKind::Error, line) + FillLabel(kMsgA[K][c][msg::Col(cs)].a(), label, cs.MaxLabelLen));
  }
  static int BadCharPos(View label) { return FindNonAlNumCapA(label); }
  static void ZenCheck(TCorrectScode& cs, const Str& label, int line) {
    if constexpr (K == kNarrowNH) {
      ZenKakuSpaceAnalyst(cs, label.c_str(), line);
    } else {
      AnalystZenKSpace20NA(cs, label, static_cast<unsigned>(line));
    }
  }
  static bool IsRegName(const TCorrectScode& cs, View label) {
    if constexpr (K == kNarrowNH) {
      for (const char* name : cs.GRNameChHP) {
        if (name == nullptr || name[0] == '\0') break;
        if (label == name) return true;
      }
    } else {
      for (const Str& name : cs.GRNameStr) {
        if (name.empty()) break;
        if (name == label) return true;
      }
    }
    return false;
  }
};

// Passes 2 to 5 over the labels of n lines; an empty text is no label. labelAt(k)
// gives the label of the k-th line, lineAt(k) its line number, as a view of a text the
// passes leave as it is; a label becomes a text of its own only to be reported.
template <class P, class LabelAt, class LineAt>
void LabelPasses(TCorrectScode& cs, int n, LabelAt labelAt, LineAt lineAt) {
  using Str = typename P::Str;
  for (int k = 0; k < n; ++k) {
    const typename P::View lb = labelAt(k);
    if (!lb.empty() && !IsCapital(lb[0])) P::Report(cs, lineAt(k), kFirst, Str(lb));
  }
  // Only the first line with a bad character is told about: one such label is
  // usually the same slip repeated.
  for (int k = 0; k < n; ++k) {
    const typename P::View lb = labelAt(k);
    if (lb.empty() || P::BadCharPos(lb) <= 0) continue;
    P::Report(cs, lineAt(k), kChars, Str(lb));
    P::ZenCheck(cs, Str(lb), lineAt(k));
    break;
  }
  for (int k = 0; k < n; ++k) {
    const typename P::View lb = labelAt(k);
    if (static_cast<long long>(lb.size()) > cs.MaxLabelLen) P::Report(cs, lineAt(k), kLen, Str(lb));
  }
  for (int k = 0; k < n; ++k) {
    const typename P::View lb = labelAt(k);
    if (!lb.empty() && P::IsRegName(cs, lb)) P::Report(cs, lineAt(k), kReg, Str(lb));
  }
}

// The range clipped to the rows that exist; false when nothing is left.
bool Clip(int& first, int& last, int rows) {
  if (first < 0) first = 0;
  if (last >= rows) last = rows - 1;
  return first <= last;
}

template <class E, class P>
void LabelOfLines(int firstLine, int lastLine) {
  using Ch = typename E::Char;
  TCorrectScode& cs = *CorrectScodeP;
  auto& lines = E::Lines();
  int first = firstLine, last = lastLine;
  if (!Clip(first, last, static_cast<int>(lines.size()))) return;
  std::vector<int> labelled;  // the lines that have a label, in order
  for (int i = first; i <= last; ++i) {
    auto& ln = lines[static_cast<size_t>(i)];
    std::basic_string_view<Ch> work = ln.WorkStr.view();
    if (work.empty() || IsSep(work[0])) {
      ln.LabelStr.clear();
      continue;
    }
    size_t d = 0;
    while (d < work.size() && !IsSep(work[d])) ++d;
    ftext::Set(ln.LabelStr, work.substr(0, d));
    labelled.push_back(i);
    if (d == work.size()) P::Report(cs, i, kLone, typename P::Str(work));
  }
  // The label of each line is now its LabelStr, which no pass changes.
  auto labelOf = [&lines](int i) { return lines[static_cast<size_t>(i)].LabelStr.view(); };
  if (cs.MaxLabelLen >= 0) {
    // No pass tells of an empty label (none is longer than the limit), so the passes
    // walk only the lines that have one, most lines having none.
    LabelPasses<P>(
        cs, static_cast<int>(labelled.size()), [&](int k) { return labelOf(labelled[static_cast<size_t>(k)]); },
        [&labelled](int k) { return labelled[static_cast<size_t>(k)]; });
  } else {
    LabelPasses<P>(
        cs, last - first + 1, [&](int k) { return labelOf(first + k); }, [first](int k) { return first + k; });
  }
}

}  // namespace

int Label30GNW(int firstLine, int lastLine) {
  LabelOfLines<EngineNWW, PolicyW>(firstLine, lastLine);
  CallUp(ConnectedHooks<LabelDoubleChecks>().nw, "CkLabelDoubleNW", firstLine, lastLine);
  return 0;
}

int Label35GNACS(int firstLine, int lastLine) {
  LabelOfLines<EngineNA, PolicyA<kNarrowAN>>(firstLine, lastLine);
  CallUp(ConnectedHooks<LabelDoubleChecks>().na, "CkLabelDoubleNA", firstLine, lastLine);
  return 0;
}

int Label35GN(TCorrectScode& cs, int firstLine, int lastLine) {
  constexpr size_t kRow = sizeof cs.LabelChH[0];  // 20 characters and the NUL
  int first = firstLine, last = lastLine;
  if (Clip(first, last, kNhLines)) {
    std::vector<std::string_view> labels;
    labels.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
      const char* row = BasicDataP->ChHLine[i];
      const size_t len = strnlen(row, sizeof BasicDataP->ChHLine[i]);
      char* dst = cs.LabelChH[i];
      if (len == 0 || (len == 1 && IsSep(row[0]))) {
        dst[0] = '\0';
        cs.word_kazu[i] = 0;
        labels.emplace_back();
      } else if (IsSep(row[0])) {
        // A single blank marks "no label" in the label rows; the passes see none.
        dst[0] = ' ';
        dst[1] = '\0';
        labels.emplace_back();
      } else {
        size_t d = 0;
        while (d < len && !IsSep(row[d])) ++d;
        // A first word longer than the row keeps its head; the length check below
        // still sees all of it.
        const size_t keep = d < kRow - 1 ? d : kRow - 1;
        std::memcpy(dst, row, keep);
        dst[keep] = '\0';
        labels.emplace_back(row, d);
      }
    }
    LabelPasses<PolicyA<kNarrowNH>>(
        cs, static_cast<int>(labels.size()), [&labels](int k) { return labels[static_cast<size_t>(k)]; },
        [first](int k) { return first + k; });
  }
  if (lastLine >= -1 && lastLine + 1 < kNhLines) cs.LabelChH[lastLine + 1][0] = static_cast<char>(0xFF);
  CallUp(ConnectedHooks<LabelDoubleChecks>().nh, "CkLabelDouble", cs, firstLine, lastLine);
  return 0;
}
