// The total size of the programs of a file against the 16-bit address space less the
// stack area. Both messages are English in every language; the wide engines store
// fewer lines than they print for the first one.
#include <ostream>
#include <string>
#include <vector>

#include "image/Link.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

inline constexpr long long kWordsOf16Bits = 65535;  // more than this never fits
inline constexpr long long kWordsBelowStack = 65035;  // more than this meets the stack area

// %1 the words needed.
const msg::Tx kNeeds = TX("Error : : Your program needs %1 words in memory. ");
const msg::Tx kSixteenBits = TX("The comet2 is a 16-bit machine. So it has 65536 words in all. ");
const msg::Tx kBeyond16Bits = TX("More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. ");
const msg::Tx kBeyondStack =
    TX("More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. ");

template <class Prg>
long long TotalSize(const std::vector<Prg>& prgs) {
  long long s = 0;
  for (const Prg& p : prgs) s += p.PrgSize;
  return s;
}

// Prints the lines, stores them as one record and counts the error on the loaded file.
void Report(const std::vector<std::wstring>& lines) {
  TMsgRecW rec = msg::Record(*BasicDataP, kMsgError, -1, 0, std::wstring(), lines);
  rec.Head = MsgStoreP->Head(0, 1);  // English, as the text, in every language
  std::wstring text;
  for (size_t k = 0; k < lines.size(); ++k) text += (k == 0 ? L"" : L"\n") + lines[k];
  msg::Report(*BasicDataP, MsgKind::Error, plat::ConW(), text, rec);
}

// `narrowEngine`: the AP/NA member also says the machine's size when 16 bits are
// exceeded.
int CkMaxMrySize(long long s, bool narrowEngine) {
  if (s <= kWordsBelowStack) return 0;
  const std::wstring needs = msg::Fill(kNeeds.w(), {std::to_wstring(s)});
  if (s > kWordsOf16Bits) {
    if (narrowEngine) {
      Report({needs, kSixteenBits.w(), kBeyond16Bits.w()});
    } else {
      Report({needs, kBeyond16Bits.w()});
    }
    return -1;
  }
  Report({needs, kSixteenBits.w(), kBeyondStack.w()});
  return -2;
}

}  // namespace

int CkMaxMrySizeNW() { return CkMaxMrySize(TotalSize(BasicDataP->vecPrgW), false); }
int CkMaxMrySizeNA() { return CkMaxMrySize(TotalSize(BasicDataP->vecPrgA), true); }
