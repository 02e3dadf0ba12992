#include "store/Records.h"

#include <new>

#include "platform/Console.h"
#include "store/TextHelpers.h"
#include "store/MsgKit.h"

void ConstItemA::Clear() { *this = ConstItemA(); }

template <class Ch>
typename SrcDataCore<Ch>::Text& SrcDataCore<Ch>::OprndChH(int k) {
  switch (k) {
    case 1: return Oprnd1ChH;
    case 2: return Oprnd2ChH;
    case 3: return Oprnd3ChH;
    default: return Oprnd4ChH;
  }
}

template <class Ch>
typename SrcDataCore<Ch>::Text& SrcDataCore<Ch>::OprndChHP(int k) {
  switch (k) {
    case 1: return Oprnd1ChHP;
    case 2: return Oprnd2ChHP;
    case 3: return Oprnd3ChHP;
    default: return Oprnd4ChHP;
  }
}

// A text grows as it is filled, so a fresh buffer is the empty text and can never be
// too small; the results stay those callers know (the room asked, 0 for none).
template <class Ch>
int SrcDataCore<Ch>::NewOprndComChHP(View) {
  OprndComChHP.clear();
  return 0;
}

template <class Ch>
int SrcDataCore<Ch>::NewOprndBuf(Text& buf, unsigned n, View) {
  buf.clear();
  return static_cast<int>(n);
}

template struct SrcDataCore<char>;
template struct SrcDataCore<wchar_t>;

namespace {
int CheckedAbAdrAtStart(int v) {
  if (v < 0) msg::Note(plat::ConA(), msg::Fill("Prg. Error: %1=AbAdrAtStart < 0", {IntToStrA(v)}));
  return v;
}
}  // namespace

int PrgDataA::GetAbAdrAtStart() const { return CheckedAbAdrAtStart(AbAdrAtStart); }
int PrgDataW::GetAbAdrAtStart() const { return CheckedAbAdrAtStart(AbAdrAtStart); }
