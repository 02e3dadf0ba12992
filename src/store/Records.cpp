#include "store/Records.h"

#include <new>

#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/TextHelpers.h"

WordRec::WordRec() { plat::SetUserLocale(); }

void ConstItemA::Clear() { *this = ConstItemA(); }

template <class Ch>
SrcDataCore<Ch>::SrcDataCore() {
  plat::SetUserLocale();
}

template <class Ch>
typename SrcDataCore<Ch>::Fixed& SrcDataCore<Ch>::OprndChH(int k) {
  switch (k) {
    case 1: return Oprnd1ChH;
    case 2: return Oprnd2ChH;
    case 3: return Oprnd3ChH;
    default: return Oprnd4ChH;
  }
}

template <class Ch>
HeapChars<Ch>& SrcDataCore<Ch>::OprndChHP(int k) {
  switch (k) {
    case 1: return Oprnd1ChHP;
    case 2: return Oprnd2ChHP;
    case 3: return Oprnd3ChHP;
    default: return Oprnd4ChHP;
  }
}

namespace {
void ReportAllocFailure(const std::string& place, bool comBuffer) {
  (void)comBuffer;
  plat::ConA() << "Error of new char[]" << std::endl << place << std::endl;
}
void ReportAllocFailure(const std::wstring& place, bool comBuffer) {
  if (comBuffer) {
    plat::ConW() << L"Error of bad_alloc from new wchar_t[]" << std::endl << L"atStrW=" << place << std::endl;
  } else {
    plat::ConW() << L"Error of new wchar_t[]" << std::endl << place << std::endl;
  }
}
}  // namespace

template <class Ch>
int SrcDataCore<Ch>::NewOprndComChHP(Str place) {
  OprndComChHP.clear();
  OprndComChHP.shrink_to_fit();
  try {
    OprndComChHP.assign(OprndComLen + 25, Ch(0));
  } catch (const std::bad_alloc&) {
    ReportAllocFailure(place, true);
    return -1;
  }
  return 0;
}

template <class Ch>
int SrcDataCore<Ch>::NewOprndBuf(HeapChars<Ch>& buf, unsigned n, const Str& place) {
  buf.clear();
  buf.shrink_to_fit();
  if (n == 0) return 0;
  try {
    buf.assign(n, Ch(0));
  } catch (const std::bad_alloc&) {
    ReportAllocFailure(place, false);
    return -1;
  }
  return static_cast<int>(n);
}

template struct SrcDataCore<char>;
template struct SrcDataCore<wchar_t>;

SrcDataA::SrcDataA() {
  NewOprnd1ChHP(25, "SrcDataA");
  NewOprnd2ChHP(25, "SrcDataA");
  NewOprnd3ChHP(25, "SrcDataA");
  NewOprnd4ChHP(25, "SrcDataA");
}

SrcDataW::SrcDataW() {
  NewOprnd1ChHP(25, L"SrcDataW");
  NewOprnd2ChHP(25, L"SrcDataW");
  NewOprnd3ChHP(25, L"SrcDataW");
  NewOprnd4ChHP(25, L"SrcDataW");
}

namespace {
int CheckedAbAdrAtStart(int v) {
  if (v < 0) plat::ConA() << "Prg. Error: " << IntToStrA(v) << "=AbAdrAtStart < 0" << std::endl;
  return v;
}
}  // namespace

int PrgDataA::GetAbAdrAtStart() const { return CheckedAbAdrAtStart(AbAdrAtStart); }
int PrgDataW::GetAbAdrAtStart() const { return CheckedAbAdrAtStart(AbAdrAtStart); }
