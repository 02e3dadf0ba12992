// Programs no other program calls. The run starts at the first program, so it is never
// told about; every later program whose called flag no address operand, address
// constant or START operand has set gets a warning, and the assembly goes on.
#include <ostream>
#include <string>

#include "image/PrgNames.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/Engines.h"
#include "store/CharText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using chtext::Num;

// [family][language]; family 0 the wide engines (NaW, NWW, WP), 1 AP and NA, 2 NH.
// %1 the warning head, %2 the START line number, %3 the name.
const msg::Tx kNeverCalled[3][2] = {
    {
        TX("%1%2 行目： \nプログラム %3 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        TX("%1line %2: \nA program of the \"%3\" is never executed, becasue it is not called "
           "by any other program. \n"),
    },
    {
        TX("%1%2 行目： プログラム %3 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        TX("%1line %2: A program of the \"%3\" is never executed. Becasue it is not called "
           "by any other program. \n"),
    },
    {
        TX("%1%2 行目： プログラム %3 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        TX("%1line %2: A program of the '%3' is never executed. Becasue it is not called "
           "by any other program. \n"),
    },
};

// The family of an engine in kNeverCalled.
template <EngineId Id>
constexpr int FamilyOf() {
  return PickEngine<Id>(0, 0, 0, 1, 1, 2);
}

template <class E>
int PrgNameInUse() {
  using Ch = typename E::Char;
  constexpr int fam = FamilyOf<E::id>();
  TBasicData& bd = *BasicDataP;
  const auto& prgs = E::Prgs();
  for (size_t k = 1; k < prgs.size(); ++k) {
    const auto& p = prgs[k];
    if (p.IsCalled) continue;
    const int lang = msg::Col(bd);
    const int s = p.StartLine + 1;
    const auto text = msg::FillLines<Ch>(kNeverCalled[fam][lang].Get<Ch>(),
                                 {msg::KindHead<Ch>(bd, MsgKind::Warning), Num<Ch>(s), p.PrgName});
    // The record names the line by its number, not its index.
    if constexpr (E::wide) {
      msg::ReportOpen(bd, MsgKind::Warning, E::Con(), text.printed,
                      msg::Record(bd, kMsgWarning, 1, s, std::wstring(), text.lines));
    } else {
      msg::ReportOpen(bd, MsgKind::Warning, E::Con(), text.printed);
    }
  }
  return 0;
}

}  // namespace

std::string PrgNeverCalledTextA(EngineId eng, const TCommonBase& who, int startLine, const std::string& name) {
  const int fam = OnEngine(eng, [](auto id) { return FamilyOf<decltype(id)::value>(); });
  return msg::FillLines<char>(kNeverCalled[fam][msg::Col(who)].a(),
                       {msg::KindHead<char>(who, MsgKind::Warning), Num<char>(startLine + 1), name})
      .printed;
}

int CkPrgNameInUseNW() { return PrgNameInUse<EngineNWW>(); }
int CkPrgNameInUseNABD() { return PrgNameInUse<EngineNA>(); }
