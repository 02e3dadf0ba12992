#include "store/ReadSrcScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A line, mostly short, is read a machine word at a time, each byte a lane of its
// own; the few bytes after the last whole word are read one by one.
using Word = uint64_t;
constexpr size_t kWordBytes = sizeof(Word);
constexpr Word kHigh = 0x8080808080808080ull;

Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, kWordBytes);
  return w;
}

// The passes over a whole text read sixteen bytes at a time, as the lanes of a vector
// that the compiler lays on the machine's vector registers (on words where there are
// none). A lane never carries or borrows into the next.
using Lanes = unsigned char __attribute__((vector_size(16)));
constexpr size_t kLaneCount = sizeof(Lanes);

void LoadLanes(Lanes& v, const char* p) { std::memcpy(&v, p, sizeof v); }

bool AnyHighBit(const Lanes& v) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  const Halves h = reinterpret_cast<Halves>(v & 0x80);
  return (h[0] | h[1]) != 0;
}

}  // namespace

TextModeFacts ScanTextMode(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  // A byte of 0x80 or above shows its own high bit, a NUL one in its difference with 1:
  // a high bit here means that the text is not plain.
  Lanes odd = {};
  size_t lf = 0;
  size_t i = 0;
  while (n - i >= kLaneCount) {
    // Lanes count the LF bytes of their column; summed before any can pass 255.
    const size_t stop = i + std::min((n - i) / kLaneCount, size_t{255}) * kLaneCount;
    Lanes counts = {};
    for (; i < stop; i += kLaneCount) {
      Lanes v;
      LoadLanes(v, p + i);
      odd |= (v - 1) | v;
      counts -= reinterpret_cast<Lanes>(v == '\n');  // a true comparison is all ones
    }
    for (size_t k = 0; k < kLaneCount; ++k) lf += counts[k];
  }
  bool plain = !AnyHighBit(odd);
  for (; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c == 0 || c >= 0x80) plain = false;
    if (c == '\n') ++lf;
  }
  TextModeFacts facts;
  facts.plain = plain;
  facts.lines = n == 0 ? 0 : p[n - 1] == '\n' ? lf : lf + 1;
  return facts;
}

bool AllBelow80(std::string_view s) {
  const char* p = s.data();
  const size_t n = s.size();
  Word seen = 0;
  size_t i = 0;
  for (; n - i >= kWordBytes; i += kWordBytes) seen |= Load(p + i);
  for (; i < n; ++i) seen |= static_cast<unsigned char>(p[i]);
  return (seen & kHigh) == 0;
}

size_t AsciiRunEnd(std::string_view bytes, size_t from) {
  const char* p = bytes.data();
  const size_t n = bytes.size();
  size_t i = std::min(from, n);
  // A byte above 0x7E shows a high bit of its own or, at 0x7F, in its sum with 1: a
  // block is passed over exactly when all its bytes are up to 0x7E. Two blocks are
  // asked at once; where they hold such a byte, one again, then the bytes one by one.
  for (; n - i >= 2 * kLaneCount; i += 2 * kLaneCount) {
    Lanes v, w;
    LoadLanes(v, p + i);
    LoadLanes(w, p + i + kLaneCount);
    if (AnyHighBit((v + 1) | v | (w + 1) | w)) break;
  }
  for (; n - i >= kLaneCount; i += kLaneCount) {
    Lanes v;
    LoadLanes(v, p + i);
    if (AnyHighBit((v + 1) | v)) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) <= 0x7E) ++i;
  return i;
}
