// Two programs of one file with the same name. Only the first pair is told about (the
// earlier program, then the nearest later one); the request then goes back to the
// menu, so the learner mends one name at a time. Hashed, like the label pairing.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
// NA). %1 the quoted name, %2 and %4 the program numbers, %3 and %5 their START line
// numbers. The head goes before it on the narrow stream in every engine.
const msg::Tx kDouble[2][2] = {
    {
        TX("プログラム名の重複： %1 が二つある。 \n"
           "プログラム%2 と プログラム%4 の名前 \n"
           "%3 行目 と %5 行目にある。\n"),
        TX("%1 is already defined. Duplication of the program name. \n"
           "Program %2, line %3 and Program %4, line %5.\n"
           "Their names must be unique each other. \n"),
    },
    {
        TX("プログラム名の重複： %1 が二つある。 \n"
           "プログラム%2 と プログラム%4 の名前 \n"
           "%3 行目 と %5 行目にある。\n"),
        TX("%1 is already defined. Duplication of the program name. \n"
           "Program %2, line %3 and Program %4, line %5.\n"),
    },
};

std::wstring Quoted(const std::wstring& s) { return QuoteLocW(s); }
std::string Quoted(const std::string& s) { return QuoteA(s); }

template <class E>
int PrgNameDouble() {
  using Ch = typename E::Char;
  constexpr int fam = E::wide ? 0 : 1;
  TBasicData& bd = *BasicDataP;
  const auto& prgs = E::Prgs();
  std::vector<std::basic_string_view<Ch>> names;
  names.reserve(prgs.size());
  for (const auto& p : prgs) names.emplace_back(p.PrgName);
  const std::vector<int> next = NextSameLabel(names, true);
  for (size_t t = 0; t < next.size(); ++t) {
    if (next[t] < 0) continue;
    const auto& a = prgs[t];
    const auto& b = prgs[static_cast<size_t>(next[t])];
    const int lang = msg::Col(bd);
    const auto text = msg::FillLines<Ch>(kDouble[fam][lang].Get<Ch>(),
                                 {Quoted(a.PrgName), Num<Ch>(static_cast<int>(t) + 1), Num<Ch>(a.StartLine + 1),
                                  Num<Ch>(next[t] + 1), Num<Ch>(b.StartLine + 1)});
    plat::ConA() << msg::KindHead<char>(bd, MsgKind::Error);
    // The head goes on the narrow stream in every engine.
    if constexpr (E::wide) {
      TMsgRecW rec = msg::Record(bd, kMsgError, 0, a.StartLine, QuoteW(a.PrgName), text.lines);
      rec.OtherLine = b.StartLine;
      msg::ReportOpen(bd, MsgKind::Error, E::Con(), text.printed, rec);
    } else {
      msg::ReportOpen(bd, MsgKind::Error, E::Con(), text.printed);
    }
    return -bd.ErrorKazu;
  }
  return 0;
}

}  // namespace

int CkPrgNameDoubleNW() { return PrgNameDouble<EngineNWW>(); }
int CkPrgNameDoubleNABD() { return PrgNameDouble<EngineNA>(); }
