#include "machine/Comet2.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <ostream>

#include "machine/MachineText.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/MsgKit.h"

namespace {

// %1 the pushing instruction's address in hexadecimal, %2 in decimal.
const char* const kStackOverflowMsg[2] = {
    "スタックエリア（このシミレイターでは 500 個）をこえて"
    "スタックしようとしたので実行を中止しました。"
    "#%1=Dec%2番地の実行で発生。",
    "The virtual OS has terminated the comet2. "
    "Because the comet2 was going to save a data "
    "into an inappropriate memory area "
    "beyond the so-called stack area. "
    "It has happened when an opcode at address "
    "of #%1 is executed. "
    "The stack area is allocated between "
    "#FFFF and (#FFFF(hex)-500(dec)) in memory. ",
};

// %1 SP in hexadecimal. One text in both languages.
const char* const kPopPastBottomMsg =
    "SP=#%1 "
    "An unknown error has happened "
    "in Tcomet2::ret581(), ret681. ";

int64_t ScanMaxExeKazu(const Tcomet2& m) {
  int64_t best = 0;
  for (int a = 0; a < kCountScanEnd; ++a) {
    if (m.ExeKazu[a] > best) best = m.ExeKazu[a];
  }
  return best;
}

// Zeroes the cells, writing only the pages that hold something else: a page that is
// only read is never copied or made resident.
constexpr size_t kPageBytes = 4096;
constexpr std::array<unsigned char, kPageBytes> kZeroPage{};

template <class T, size_t N>
void ClearDirtyPages(std::array<T, N>& cells) {
  constexpr size_t kPageCells = kPageBytes / sizeof(T);
  for (size_t from = 0; from < N; from += kPageCells) {
    const size_t n = std::min(N - from, kPageCells);
    if (std::memcmp(cells.data() + from, kZeroPage.data(), n * sizeof(T)) != 0) {
      std::fill(cells.begin() + from, cells.begin() + from + n, 0);
    }
  }
}

}  // namespace

namespace {

static_assert(sizeof(Tcomet2::Arrays) <= plat::kLargeBlock, "the arrays fill at most one huge page");

// Zeroed arrays of a machine's own.
Tcomet2::Arrays* OwnArrays() { return new Tcomet2::Arrays(); }

// The arrays laid at the first 2 MB boundary of zero storage, huge pages asked; built
// without a write, since zeros are what they start with.
Tcomet2::Arrays* ArraysIn(void* room) {
  const uintptr_t at = (reinterpret_cast<uintptr_t>(room) + plat::kLargeBlock - 1) & ~uintptr_t(plat::kLargeBlock - 1);
  void* page = reinterpret_cast<void*>(at);
  plat::AdviseHugePages(page, plat::kLargeBlock);
  return new (page) Tcomet2::Arrays;
}

}  // namespace

Tcomet2::Tcomet2()
    : arrays_(OwnArrays()),
      ownsArrays_(true),
      Mry(arrays_->Mry),
      ExeKazu(arrays_->ExeKazu),
      AdrLineMap(arrays_->AdrLineMap),
      StackArea(arrays_->StackArea) {
  plat::SetUserLocale();
  InitComet2(*this);
}

Tcomet2::Tcomet2(OnZeroedStorage zero)
    : arrays_(zero.room != nullptr ? ArraysIn(zero.room) : OwnArrays()),
      ownsArrays_(zero.room == nullptr),
      Mry(arrays_->Mry),
      ExeKazu(arrays_->ExeKazu),
      AdrLineMap(arrays_->AdrLineMap),
      StackArea(arrays_->StackArea) {
  plat::SetUserLocale();
  // InitComet2 but for the arrays, whose zero bytes are already theirs.
  plat::ConA() << std::dec;
  plat::ConW() << std::dec;
  SP = kStackTop;
  ArraysUntouched = true;
}

Tcomet2::~Tcomet2() {
  if (ownsArrays_) delete arrays_;
}

void InitComet2(Tcomet2& m) {
  // A run-time message of an older build may have left the console in hexadecimal.
  plat::ConA() << std::dec;
  plat::ConW() << std::dec;
  m.CallDepth = 0;
  m.PR = 0;
  m.maxAdr = 0;
  m.SP = kStackTop;
  // A fresh page costs more than the work done in it: the first request touches only
  // the pages its link and run write, and a later one writes back only the pages that
  // hold something. A link writes its image and map over the first addresses, a run
  // its counts and stores sparsely.
  if (!m.ArraysUntouched) {
    ClearDirtyPages(m.Mry);
    ClearDirtyPages(m.ExeKazu);
    ClearDirtyPages(m.AdrLineMap.held);
  }
  m.ArraysUntouched = false;
  m.MaxExeKazu = 0;
  m.MaxExeKazuDigits = 0;
  m.StackArea.fill(0);
  for (int32_t& g : m.GR) g = 0;
  m.Fovf = m.Fsign = m.Fzero = 0;
  m.Filename.clear();
}

void SayStackOverflow(const Tcomet2& m) {
  const unsigned at = static_cast<unsigned>(m.PR - 1);
  plat::ConA() << msg::Fill(kStackOverflowMsg[msg::Col(m.LangFlag)], {mtext::Hex(at), mtext::Dec(m.PR - 1)});
}

int PushStack(Tcomet2& m) {
  m.SP -= 1;
  const int k = kStackTop - m.SP;
  if (k >= 0 && k <= kStackDepth) {
    m.StackArea[static_cast<size_t>(k)] = m.EffAdr & 0xFFFF;
    return 0;
  }
  SayStackOverflow(m);
  return kStackFull;
}

bool PopSlot(Tcomet2& m, int32_t& word) {
  const int k = kStackTop - m.SP;
  // SP above #FFFF is an empty stack popped once already; SP below the slots can
  // only come from pushes that were refused. Neither may read outside the stack.
  if (static_cast<unsigned>(m.SP) > static_cast<unsigned>(kStackTop) || k >= kStackSlots) {
    plat::ConA() << msg::Fill(kPopPastBottomMsg, {mtext::Hex(static_cast<unsigned>(m.SP))});
    return false;
  }
  word = m.StackArea[static_cast<size_t>(k)] & 0xFFFF;
  m.SP += 1;
  return true;
}

int Tcomet2::ret581() {
  int32_t word = 0;
  if (!PopSlot(*this, word)) return kStackEmpty;
  PR = word;
  return 0;
}

int64_t SetMaxExeKazu(Tcomet2& m) {
  m.MaxExeKazu = ScanMaxExeKazu(m);
  return m.MaxExeKazu;
}

int SetMaxExeKazuDigits() {
  Tcomet2& m = *Comet2P;
  m.MaxExeKazu = ScanMaxExeKazu(m);
  // The count's logarithm, rounded: kRoundsUp[k] is the least count whose square
  // reaches 10^(2k+1), where the rounded logarithm passes k. Counted in integers, so
  // no start loads the mathematics library. With nothing executed there is no
  // logarithm; no digits then.
  static constexpr int64_t kRoundsUp[] = {
      4, 32, 317, 3163, 31623, 316228, 3162278, 31622777, 316227767, 3162277661LL, 31622776602LL,
      316227766017LL, 3162277660169LL, 31622776601684LL, 316227766016838LL, 3162277660168380LL,
      31622776601683794LL, 316227766016837934LL, 3162277660168379332LL};
  int32_t k = 0;
  while (k < static_cast<int32_t>(std::size(kRoundsUp)) && m.MaxExeKazu >= kRoundsUp[k]) ++k;
  m.MaxExeKazuDigits = k;
  return m.MaxExeKazuDigits;
}
