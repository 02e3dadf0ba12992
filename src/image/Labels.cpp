// Labels defined twice in one program. The label pass hands over the line range of the
// program (START to END, both taking part) once it has read every label; the first
// equal pair, by the earlier line and then the nearest later one, is reported and the
// check stops there. The pairing is hashed, so a long program costs its length.
#include "image/Labels.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "image/Passes.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/CharText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"
#include "store/TextPool.h"

namespace {

using chtext::Num;

// [family][language]; family 0 the wide engines (NaW, NWW, WP), 1 the narrow ones (AP,
// NA; NH prints the same). %1 and %2 the line numbers, %3 the label; the head goes
// before it. The wide report keeps its lines as the record's text; the narrow one is a
// single run of text.
const msg::Tx kDouble[2][2] = {
    {
        TX("%1 行目 と %2 行目： 同じラベル %3 が二つある。\n"),
        TX("The label %3 is already defined. \n"
           "Duplication of the same label of %3. \n"
           "line=%1 and line=%2 \n"
           "All of the labels must be unique in a program. \n"),
    },
    {
        TX("%1 行目 と %2 行目： 同じラベル %3 が二つある。"),
        TX("The label %3 is already defined. "
           "Duplication of the same label of %3. "
           "line=%1 and line=%2 "
           "Each of the labels must be unique in a program. "),
    },
};

// Walks the entries from the last to the first and hands each one whose text comes
// again later, with the nearest later entry of that text: (k, j). An empty text takes
// part only when `emptyPairs`. Hashed, so a long program costs its length; the map's
// nodes are pool blocks and it holds only the entries that take part, since the checks
// run per program and would otherwise take fresh heap each time.
template <class Ch, class At, class F>
void ForEachLaterTwin(size_t n, At at, bool emptyPairs, F onPair) {
  using View = std::basic_string_view<Ch>;
  size_t taking = 0;
  for (size_t k = 0; k < n; ++k) taking += (emptyPairs || !at(k).empty()) ? 1 : 0;
  if (taking < 2) return;
  std::unordered_map<View, int, std::hash<View>, std::equal_to<View>, textpool::Allocator<std::pair<const View, int>>>
      later;
  later.reserve(taking);
  for (size_t k = n; k-- > 0;) {
    const View lb = at(k);
    if (lb.empty() && !emptyPairs) continue;
    auto [it, fresh] = later.try_emplace(lb, static_cast<int>(k));
    if (!fresh) {
      onPair(k, it->second);
      it->second = static_cast<int>(k);
    }
  }
}

template <class Ch>
std::vector<int> NextSame(const std::vector<std::basic_string_view<Ch>>& labels, bool emptyPairs) {
  std::vector<int> next(labels.size(), -1);
  ForEachLaterTwin<Ch>(
      labels.size(), [&](size_t k) { return labels[k]; }, emptyPairs, [&](size_t k, int j) { next[k] = j; });
  return next;
}

template <class E>
void ReportDouble(TCorrectScode& cs, int i, int j, const typename E::Str& label) {
  using Ch = typename E::Char;
  constexpr int fam = E::wide ? 0 : 1;
  const int lang = msg::Col(cs);
  const auto text = msg::FillLines<Ch>(kDouble[fam][lang].Get<Ch>(), {Num<Ch>(i + 1), Num<Ch>(j + 1), label});
  const auto printed = msg::KindHead<Ch>(cs, MsgKind::Error) + text.printed;
  if constexpr (E::wide) {
    TMsgRecW rec = msg::Record(cs, kMsgError, 0, i, QuoteW(label), text.lines);
    rec.OtherLine = j;
    msg::ReportOpen(cs, MsgKind::Error, E::Con(), printed, rec);
  } else {
    msg::ReportOpen(cs, MsgKind::Error, E::Con(), printed);
  }
}

template <class E>
int LabelDouble(int firstLine, int lastLine) {
  using Ch = typename E::Char;
  auto& lines = E::Lines();
  // A range reaching outside the lines keeps only the lines that exist.
  const int first = std::max(firstLine, 0);
  const int last = std::min(lastLine, static_cast<int>(lines.size()) - 1);
  if (first > last) return 0;
  // The walk goes backwards: the last pair it hands is the one of the earliest line.
  int i = -1, j = -1;
  ForEachLaterTwin<Ch>(
      static_cast<size_t>(last - first + 1),
      [&](size_t k) { return lines[static_cast<size_t>(first) + k].LabelStr.view(); }, false,
      [&](size_t k, int later) {
        i = first + static_cast<int>(k);
        j = first + later;
      });
  if (i < 0) return 0;
  ReportDouble<E>(*CorrectScodeP, i, j, typename E::Str(lines[static_cast<size_t>(i)].LabelStr.view()));
  return -1;
}

}  // namespace

std::vector<int> NextSameLabel(const std::vector<std::string_view>& labels, bool emptyPairs) {
  return NextSame(labels, emptyPairs);
}
std::vector<int> NextSameLabel(const std::vector<std::wstring_view>& labels, bool emptyPairs) {
  return NextSame(labels, emptyPairs);
}

std::string LabelDoubleTextA(const TCommonBase& who, int i, int j, const std::string& label) {
  const auto text = msg::FillLines<char>(kDouble[1][msg::Col(who)].a(), {Num<char>(i + 1), Num<char>(j + 1), label});
  return msg::KindHead<char>(who, MsgKind::Error) + text.printed;
}

int CkLabelDoubleNW(int firstLine, int lastLine) { return LabelDouble<EngineNWW>(firstLine, lastLine); }
int CkLabelDoubleNA(int firstLine, int lastLine) { return LabelDouble<EngineNA>(firstLine, lastLine); }
