#include "store/ReadSrcScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The text is read a machine word at a time, each byte a lane of its own; the few
// bytes after the last whole word are read one by one.
using Word = uint64_t;
constexpr size_t kWordBytes = sizeof(Word);
constexpr Word kOnes = 0x0101010101010101ull;
constexpr Word kHigh = 0x8080808080808080ull;
constexpr Word kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr Word kLfs = kOnes * static_cast<unsigned char>('\n');

Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, kWordBytes);
  return w;
}

// 0x80 in every lane whose byte is zero and nothing in the others. No sum here runs
// out of its lane, so each lane answers for its own byte.
Word ZeroLanes(Word w) { return ~(((w & kLow7) + kLow7) | w | kLow7); }

// The sum of the lanes, each at most 255: summed in pairs first, so no partial sum
// overflows its lane.
size_t SumLanes(Word counts) {
  constexpr Word kEven = 0x00FF00FF00FF00FFull;
  const Word pairs = (counts & kEven) + ((counts >> 8) & kEven);
  return static_cast<size_t>((pairs * 0x0001000100010001ull) >> 48);
}

}  // namespace

TextModeFacts ScanTextMode(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  // A byte of 0x80 or above shows its own high bit; a NUL shows one in its difference
  // with 1. That difference borrows from the next lane only out of a NUL, which shows
  // already, so a high bit here means exactly that the text is not plain.
  Word odd = 0;
  size_t lf = 0;
  size_t i = 0;
  while (n - i >= kWordBytes) {
    // Lanes count the LF bytes of their column; summed before any can pass 255.
    const size_t stop = i + std::min((n - i) / kWordBytes, size_t{255}) * kWordBytes;
    Word counts = 0;
    for (; i < stop; i += kWordBytes) {
      const Word w = Load(p + i);
      odd |= (w - kOnes) | w;
      counts += ZeroLanes(w ^ kLfs) >> 7;
    }
    lf += SumLanes(counts);
  }
  for (; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c == 0 || c >= 0x80) odd = kHigh;
    if (c == '\n') ++lf;
  }
  TextModeFacts facts;
  facts.plain = (odd & kHigh) == 0;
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
  // A byte above 0x7E shows a high bit of its own or, at 0x7F, in its sum with 1. A sum
  // carries into the next lane only out of 0xFF, whose own high bit shows already, so
  // a word is passed over exactly when all its bytes are up to 0x7E.
  for (; n - i >= kWordBytes; i += kWordBytes) {
    const Word w = Load(p + i);
    if (((w + kOnes) | w) & kHigh) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) <= 0x7E) ++i;
  return i;
}

std::wstring_view WidenAscii(std::string_view line, std::wstring& room) {
  if (room.size() < line.size()) room.resize(line.size());
  wchar_t* d = room.data();
  for (size_t i = 0; i < line.size(); ++i) d[i] = static_cast<unsigned char>(line[i]);
  return std::wstring_view(d, line.size());
}
