#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Memory.h"
#include "store/LargeAlloc.h"
#include "store/ReadSrc.h"
#include "store/Records.h"

namespace {

constexpr size_t kHuge = plat::kLargeBlock;

std::wstring TextOf(size_t i) { return L"L" + std::to_wstring(i); }

// True when some mapping of the process covers a byte of [from, from + bytes).
bool AnyMapped(const void* from, size_t bytes) {
  const uintptr_t lo = reinterpret_cast<uintptr_t>(from);
  const uintptr_t hi = lo + bytes;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream in(line);
    uintptr_t start = 0, end = 0;
    char dash = 0;
    in >> std::hex >> start >> dash >> end;
    if (start < hi && lo < end) return true;
  }
  return false;
}

// The line vector grows from one record to past three huge pages, as a reader that
// appends without reserving makes it: every record keeps its text through every move,
// and a room of 2 MB and more starts on a 2 MB boundary.
TEST(LargeAllocator, LinesGrowingPastHugePagesKeepTheirRecords) {
  SrcLinesW lines;
  const size_t n = 3 * kHuge / sizeof(SrcDataW) + 7;
  for (size_t i = 0; i < n; ++i) {
    const SrcDataW* had = lines.data();
    lines.emplace_back().SrcStr = TextOf(i);
    lines.back().RelAdr = static_cast<int>(i);
    if (lines.data() == had) continue;
    const size_t room = lines.capacity() * sizeof(SrcDataW);
    if (SrcLinesW::allocator_type::LaidApart(room)) {
      ASSERT_EQ(reinterpret_cast<uintptr_t>(lines.data()) % kHuge, 0u) << room;
    }
    for (size_t j = 0; j <= i; ++j) {
      ASSERT_EQ(lines[j].SrcStr.view(), TextOf(j)) << i << " " << j;
      ASSERT_EQ(lines[j].RelAdr, static_cast<int>(j)) << i << " " << j;
    }
  }
}

// Rooms reserved once, as the readers do, below, at and above 2 MB: each holds its
// records, a large one lies on a 2 MB boundary, and once given back a large room is no
// part of the process any more (a request that reads a smaller file after a large one
// keeps no dead pages).
TEST(LargeAllocator, ReservedRoomsHoldTheirLinesAndGoBackWhole) {
  const size_t cases[] = {
      100,                                   // small: from operator new
      kHuge / sizeof(SrcDataW),              // just under 2 MB
      kHuge / sizeof(SrcDataW) + 1,          // just over
      20000,                                 // a file of 20,000 lines
      2 * kHuge / sizeof(SrcDataW) + 3,      // past two huge pages
  };
  for (size_t n : cases) {
    const SrcDataW* at = nullptr;
    size_t room = 0;
    {
      SrcLinesW lines;
      ReserveLines(lines, n);
      ASSERT_GE(lines.capacity(), n);
      at = lines.data();
      room = lines.capacity() * sizeof(SrcDataW);
      const bool apart = SrcLinesW::allocator_type::LaidApart(room);
      if (apart) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % kHuge, 0u) << n;
      }
      EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(SrcDataW), 0u) << n;
      for (size_t i = 0; i < n; ++i) lines.emplace_back().SrcStr = TextOf(i);
      EXPECT_EQ(lines.data(), at) << n;
      for (size_t i = 0; i < n; ++i) ASSERT_EQ(lines[i].SrcStr.view(), TextOf(i)) << n << " " << i;
      if (!apart) continue;
      ASSERT_TRUE(AnyMapped(at, room)) << n;
    }
    if (SrcLinesW::allocator_type::LaidApart(room)) {
      EXPECT_FALSE(AnyMapped(at, (room + kHuge - 1) / kHuge * kHuge)) << n;
    }
  }
}

// Every member of a line record that a test can set, numbers and texts.
template <class Rec>
void Soil(Rec& r) {
  using Ch = typename Rec::View::value_type;
  const Ch junk[] = {Ch('x'), Ch('y')};
  const typename Rec::View text(junk, 2);
  for (auto m : {&Rec::SrcStr, &Rec::WorkStr, &Rec::KeptStr, &Rec::LabelStr, &Rec::OpStr, &Rec::RestStr,
                 &Rec::OprndComStr, &Rec::OprndComChH, &Rec::Oprnd1ChH, &Rec::Oprnd4ChHP, &Rec::Oprnd2Str,
                 &Rec::Split3Str, &Rec::ComStr}) {
    r.*m = text;
  }
  for (auto m : {&Rec::RelAdr, &Rec::AbAdr, &Rec::PrgIndex, &Rec::OprndKazu, &Rec::word_kazu, &Rec::FirstWord,
                 &Rec::SecondWord}) {
    r.*m = -7;
  }
  r.OprndComLen = 9;
  r.LabelInUse = true;
  r.vecWord.resize(3);
}

template <class Rec>
void ExpectFresh(const Rec& r, size_t i) {
  for (auto m : {&Rec::SrcStr, &Rec::WorkStr, &Rec::KeptStr, &Rec::LabelStr, &Rec::OpStr, &Rec::RestStr,
                 &Rec::OprndComStr, &Rec::OprndComChH, &Rec::Oprnd1ChH, &Rec::Oprnd4ChHP, &Rec::Oprnd2Str,
                 &Rec::Split3Str, &Rec::ComStr}) {
    EXPECT_TRUE((r.*m).empty()) << i;
    EXPECT_FALSE((r.*m).Marked()) << i;
  }
  for (auto m : {&Rec::RelAdr, &Rec::AbAdr, &Rec::PrgIndex, &Rec::OprndKazu, &Rec::word_kazu, &Rec::FirstWord,
                 &Rec::SecondWord}) {
    EXPECT_EQ(r.*m, 0) << i;
  }
  EXPECT_EQ(r.OprndComLen, 0u) << i;
  EXPECT_FALSE(r.LabelInUse) << i;
  EXPECT_TRUE(r.vecWord.empty()) << i;
  EXPECT_TRUE(r.vecLiteral.empty()) << i;
  EXPECT_TRUE(r.vecOprndAtDC.empty()) << i;
}

// A record appended or grown in room that earlier records wrote over (a file read
// after another) starts as a record built anew does: every number 0, every text and
// list empty, whatever the room held.
template <class Lines>
void RecordsStartFreshInUsedRoom() {
  Lines lines;
  ReserveLines(lines, 8);
  for (int round = 0; round < 2; ++round) {
    lines.resize(8);
    for (auto& r : lines) Soil(r);
    lines.clear();
    lines.emplace_back();
    lines.emplace_back();
    lines.resize(8);  // the rest grown, not appended
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 0; i < lines.size(); ++i) ExpectFresh(lines[i], i);
  }
}
TEST(LargeAllocator, RecordsStartFreshInUsedRoom) {
  RecordsStartFreshInUsedRoom<SrcLinesW>();
  RecordsStartFreshInUsedRoom<SrcLinesA>();
}

// A large block is zeroed, starts on a 2 MB boundary and keeps what is written into
// each of its pages; given back while a block is kept already, all of its huge pages go.
TEST(LargeBlock, BlocksLieOnHugePagesAndGoBackWhole) {
  // Whatever was kept before, a block is kept now: none of those below is.
  plat::FreeLargeBlock(plat::LargeBlock(kHuge), kHuge);
  const size_t cases[] = {kHuge, kHuge / 4, kHuge + 1, 20000 * 280, 3 * kHuge - 8};
  for (size_t bytes : cases) {
    unsigned char* b = static_cast<unsigned char*>(plat::LargeBlock(bytes));
    ASSERT_NE(b, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % kHuge, 0u) << bytes;
    for (size_t i = 0; i < bytes; i += 4096) ASSERT_EQ(b[i], 0) << bytes << " " << i;
    ASSERT_EQ(b[bytes - 1], 0) << bytes;
    for (size_t i = 0; i < bytes; i += 4096) b[i] = static_cast<unsigned char>(i / 4096 + 1);
    for (size_t i = 0; i < bytes; i += 4096) ASSERT_EQ(b[i], static_cast<unsigned char>(i / 4096 + 1)) << bytes;
    plat::FreeLargeBlock(b, bytes);
    EXPECT_FALSE(AnyMapped(b, (bytes + kHuge - 1) / kHuge * kHuge)) << bytes;
  }
}

// The first block of one huge page given back while none is kept (a source's bytes) is
// kept, whatever it holds, for the next lasting block, which may write all of it; a
// second one given back meanwhile goes, and the lasting block after is a fresh one.
TEST(LargeBlock, OneHugePageGivenBackServesTheNextLastingBlock) {
  // Whatever an earlier test left kept is taken here.
  ASSERT_NE(plat::LastingBlock(kHuge), nullptr);
  auto* kept = static_cast<unsigned char*>(plat::LargeBlock(kHuge / 4));
  auto* gone = static_cast<unsigned char*>(plat::LargeBlock(kHuge));
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(gone, nullptr);
  kept[0] = 7;
  plat::FreeLargeBlock(kept, kHuge / 4);
  plat::FreeLargeBlock(gone, kHuge);
  EXPECT_FALSE(AnyMapped(gone, kHuge));
  auto* slab = static_cast<unsigned char*>(plat::LastingBlock(kHuge));
  EXPECT_EQ(slab, kept);
  for (size_t i = 0; i < kHuge; i += 4096) slab[i] = 1;
  slab[kHuge - 1] = 1;
  auto* fresh = static_cast<unsigned char*>(plat::LastingBlock(kHuge));
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(fresh) % kHuge, 0u);
  for (size_t i = 0; i < kHuge; i += 4096) ASSERT_EQ(fresh[i], 0) << i;
}

}  // namespace
