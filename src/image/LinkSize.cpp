// The total size of the programs of a file against the 16-bit address space less the
// stack area. Both messages are English in every language; the wide engines store
// fewer lines than they print for the first one.
#include <ostream>
#include <string>
#include <vector>

#include "image/Link.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

inline constexpr long long kWordsOf16Bits = 65535;  // more than this never fits
inline constexpr long long kWordsBelowStack = 65035;  // more than this meets the stack area

const wchar_t kNeedsHead[] = L"Error : ";
const wchar_t kNeedsBefore[] = L": Your program needs ";
const wchar_t kNeedsAfter[] = L" words in memory. ";
const wchar_t kSixteenBits[] = L"The comet2 is a 16-bit machine. So it has 65536 words in all. ";
const wchar_t kBeyond16Bits[] = L"More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. ";
const wchar_t kBeyondStack[] =
    L"More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. ";

template <class Prg>
long long TotalSize(const std::vector<Prg>& prgs) {
  long long s = 0;
  for (const Prg& p : prgs) s += p.PrgSize;
  return s;
}

// Prints the lines, stores them as one record and counts the error on the loaded file.
void Report(const std::vector<std::wstring>& lines) {
  TMsgRecW rec;
  rec.Kind = kMsgError;
  rec.Head = MsgStoreP->Head(0, 1);
  for (size_t k = 0; k < lines.size() && k < 9; ++k) {
    plat::ConW() << lines[k] << std::endl;
    rec.Text[k] = lines[k];
  }
  MsgStoreP->Append(rec);
  BasicDataP->Count(MsgKind::Error);
}

// `narrowEngine`: the AP/NA member also says the machine's size when 16 bits are
// exceeded.
int CkMaxMrySize(long long s, bool narrowEngine) {
  if (s <= kWordsBelowStack) return 0;
  const std::wstring needs = std::wstring(kNeedsHead) + kNeedsBefore + std::to_wstring(s) + kNeedsAfter;
  if (s > kWordsOf16Bits) {
    if (narrowEngine) {
      Report({needs, kSixteenBits, kBeyond16Bits});
    } else {
      Report({needs, kBeyond16Bits});
    }
    return -1;
  }
  Report({needs, kSixteenBits, kBeyondStack});
  return -2;
}

}  // namespace

int CkMaxMrySizeNW() { return CkMaxMrySize(TotalSize(BasicDataP->vecPrgW), false); }
int CkMaxMrySizeNA() { return CkMaxMrySize(TotalSize(BasicDataP->vecPrgA), true); }
