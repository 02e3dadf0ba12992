// Programs no other program calls. The run starts at the first program, so it is never
// told about; every later program whose called flag no address operand, address
// constant or START operand has set gets a warning, and the assembly goes on.
#include <ostream>
#include <string>

#include "image/LabelsMsg.h"
#include "image/PrgNames.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using labelmsg::Compose;
using labelmsg::Num;

// [family][language]; family 0 the wide engines (NaW, NWW, WP), 1 AP and NA, 2 NH.
// %0 the warning head, %1 the START line number, %2 the name.
const labelmsg::TextAW kNeverCalled[3][2] = {
    {
        LABELMSG_AW("%0%1 行目： \nプログラム %2 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        LABELMSG_AW("%0line %1: \nA program of the \"%2\" is never executed, becasue it is not called "
                    "by any other program. \n"),
    },
    {
        LABELMSG_AW("%0%1 行目： プログラム %2 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        LABELMSG_AW("%0line %1: A program of the \"%2\" is never executed. Becasue it is not called "
                    "by any other program. \n"),
    },
    {
        LABELMSG_AW("%0%1 行目： プログラム %2 は他のプログラムから呼び出しがなく一度も実行されない。 \n"),
        LABELMSG_AW("%0line %1: A program of the '%2' is never executed. Becasue it is not called "
                    "by any other program. \n"),
    },
};

template <class E>
int PrgNameInUse() {
  using Ch = typename E::Char;
  constexpr int fam = E::wide ? 0 : 1;
  TBasicData& bd = *BasicDataP;
  const auto& prgs = E::Prgs();
  for (size_t k = 1; k < prgs.size(); ++k) {
    const auto& p = prgs[k];
    if (p.IsCalled) continue;
    const int lang = msg::Col(bd);
    const int s = p.StartLine + 1;
    const auto msg = Compose<Ch>(labelmsg::Pick<Ch>(kNeverCalled[fam][lang]),
                                 {labelmsg::KindHead<Ch>(bd, MsgKind::Warning), Num<Ch>(s), p.PrgName});
    auto& os = E::Con();
    os << msg.printed;
    os.flush();
    bd.Count(MsgKind::Warning);
    // The record names the line by its number, not its index.
    if constexpr (E::wide) MsgStoreP->Append(labelmsg::NewRecord(kMsgWarning, s, 1, lang, std::wstring(), msg.lines));
  }
  return 0;
}

}  // namespace

std::string PrgNeverCalledTextA(EngineId eng, const TCommonBase& who, int startLine, const std::string& name) {
  const int fam = eng == kEngNH ? 2 : 1;
  return Compose<char>(kNeverCalled[fam][msg::Col(who)].a,
                       {who.KindHeadA(MsgKind::Warning), Num<char>(startLine + 1), name})
      .printed;
}

int CkPrgNameInUseNW() { return PrgNameInUse<EngineNWW>(); }
int CkPrgNameInUseNABD() { return PrgNameInUse<EngineNA>(); }
