// Labels nothing refers to. Once every program has passed its checks, each labelled
// line between a START and its END whose referenced flag no operand, constant or START
// operand has set gets a note. The START label is the program's name and is not looked
// at here (the never-called check looks after programs).
#include <algorithm>
#include <ostream>
#include <string>

#include "image/Labels.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/Engines.h"
#include "store/CharText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using chtext::Num;

// [family][language]; family 0 the wide engines (NaW, NWW, WP), 1 the narrow ones (AP,
// NA; NH prints the same). %1 the note head, %2 the line number, %3 the quoted label.
const msg::Tx kUnused[2][2] = {
    {
        TX("%1%2 行目： ラベル %3 は一度も参照されない。 \n"),
        TX("%1line %2: %3 Unreferenced label  \n"),
    },
    {
        TX("%1%2 行目： ラベル %3 は一度も参照されない。 \n"),
        TX("%1line %2: %3Unreferenced label  \n"),
    },
};

std::wstring Quoted(const std::wstring& s) { return QuoteW(s); }
std::string Quoted(const std::string& s) { return QuoteLocA(s); }

template <class E>
void ReportUnused(TBasicData& bd, int j, const typename E::Str& label) {
  using Ch = typename E::Char;
  constexpr int fam = E::wide ? 0 : 1;
  const int lang = msg::Col(bd);
  const typename E::Str q = Quoted(label);
  const auto text = msg::FillLines<Ch>(kUnused[fam][lang].Get<Ch>(),
                               {msg::KindHead<Ch>(bd, MsgKind::Note), Num<Ch>(j + 1), q});
  if constexpr (E::wide) {
    msg::ReportOpen(bd, MsgKind::Note, E::Con(), text.printed, msg::Record(bd, kMsgUnrefLabel, 4, j, q, text.lines));
  } else {
    msg::ReportOpen(bd, MsgKind::Note, E::Con(), text.printed);
  }
}

template <class E>
int LabelInUse() {
  TBasicData& bd = *BasicDataP;
  auto& lines = E::Lines();
  const int count = static_cast<int>(lines.size());
  for (const auto& prg : E::Prgs()) {
    const int from = std::max(prg.StartLine + 1, 0);
    const int to = std::min(prg.EndLine - 1, count - 1);
    for (int j = from; j <= to; ++j) {
      const auto& ln = lines[static_cast<size_t>(j)];
      // The flag lies in the record; the label's text only behind it.
      if (!ln.LabelInUse && !ln.LabelStr.empty()) ReportUnused<E>(bd, j, ln.LabelStr.str());
    }
  }
  return 0;
}

}  // namespace

std::string LabelUnusedTextA(const TCommonBase& who, int j, const std::string& label) {
  return msg::FillLines<char>(kUnused[1][msg::Col(who)].a(),
                       {msg::KindHead<char>(who, MsgKind::Note), Num<char>(j + 1), QuoteA(label)})
      .printed;
}

int CkLabelInUseNW() { return LabelInUse<EngineNWW>(); }
int CkLabelInUseNA() { return LabelInUse<EngineNA>(); }
