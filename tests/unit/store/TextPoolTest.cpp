#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Memory.h"
#include "store/CompactStr.h"
#include "store/LargeAlloc.h"
#include "store/TextPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define POOL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_UNDER_ASAN 1
#endif
#endif

namespace {

#ifdef POOL_UNDER_ASAN
bool Poisoned(const void* at) { return __asan_address_is_poisoned(at) != 0; }
#endif

// Blocks of every size, pooled and not, filled at once: no block may overlap another,
// and a block given back serves again with all its bytes.
TEST(TextPool, BlocksOfEverySizeHoldTheirBytes) {
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<char*, size_t>> blocks;
    std::vector<size_t> sizes;
    for (size_t bytes = 1; bytes <= textpool::kMaxPooled + 40; ++bytes) sizes.push_back(bytes);
    // The medium classes at their edges, and past the largest.
    for (size_t room = size_t(1) << textpool::kFirstMediumShift; room <= 2 * textpool::kMaxMedium; room <<= 1) {
      for (size_t bytes : {room - 1, room, room + 1}) sizes.push_back(bytes);
    }
    for (size_t bytes : sizes) {
      for (int k = 0; k < 3; ++k) {
        char* b = textpool::Get(bytes);
        std::memset(b, static_cast<int>((bytes * 3 + k) & 0xFF), bytes);
        blocks.emplace_back(b, bytes);
      }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
      const auto [b, bytes] = blocks[i];
      const char want = static_cast<char>((bytes * 3 + i % 3) & 0xFF);
      for (size_t j = 0; j < bytes; ++j) ASSERT_EQ(b[j], want) << bytes;
    }
    for (auto [b, bytes] : blocks) textpool::Put(b, bytes);
  }
}

// A file's read tells the pool how much it is about to make; the blocks handed out
// before and after the hint, of a small and of a large expectation, stay apart.
TEST(TextPool, BlocksAroundAnExpectationStayApart) {
  std::vector<std::pair<char*, size_t>> blocks;
  for (size_t expect : {size_t(0), size_t(64), size_t(1) << 20, size_t(1) << 20}) {
    textpool::Expect(expect);
    for (size_t bytes : {size_t(16), size_t(40), size_t(200), size_t(600)}) {
      char* b = textpool::Get(bytes);
      std::memset(b, static_cast<int>(blocks.size() & 0xFF), bytes);
      blocks.emplace_back(b, bytes);
    }
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    const auto [b, bytes] = blocks[i];
    for (size_t j = 0; j < bytes; ++j) ASSERT_EQ(b[j], static_cast<char>(i & 0xFF)) << i;
  }
  for (auto [b, bytes] : blocks) textpool::Put(b, bytes);
}

// Texts made, changed and dropped in great numbers keep their own characters.
TEST(TextPool, ManyTextsStayApart) {
  std::vector<CompactStr<wchar_t>> texts(5000);
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::wstring(i % 70 + 1, static_cast<wchar_t>(L'A' + i % 26));
  for (size_t i = 0; i < texts.size(); i += 2) texts[i].clear();
  for (size_t i = 0; i < texts.size(); i += 2) texts[i] = std::wstring(i % 90 + 1, L'#');
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring want = i % 2 == 0 ? std::wstring(i % 90 + 1, L'#') : std::wstring(i % 70 + 1, static_cast<wchar_t>(L'A' + i % 26));
    ASSERT_EQ(texts[i].view(), want) << i;
  }
}

// Items of several sizes and alignments, each holding its own number throughout.
struct Int4 {
  uint32_t v;
};
struct Long8 {
  uint64_t v;
};
struct Rec24 {
  uint64_t v;
  uint32_t a, b;
  uint64_t c;
};
struct Odd12 {
  uint32_t v, a, b;
};
template <class T>
T ItemOf(size_t i) {
  T t{};
  t.v = static_cast<decltype(t.v)>(i * 2654435761u + sizeof(T));
  return t;
}
template <class T>
using PoolVec = std::vector<T, textpool::Allocator<T>>;

// Two lists grow side by side from one item to well past the largest class, so each
// takes blocks the other has just given back: both keep every item, aligned for
// it, whatever class their room is in. The items are checked whenever a list moves.
template <class T>
void GrowSideBySide() {
  PoolVec<T> a, b;
  const size_t n = 2 * textpool::kMaxMedium / sizeof(T) + 5;
  for (size_t i = 0; i < n; ++i) {
    const T* was = a.data();
    a.push_back(ItemOf<T>(i));
    b.push_back(ItemOf<T>(i + 100000));
    if (a.data() == was && i + 1 < n) continue;
    ASSERT_EQ(reinterpret_cast<uintptr_t>(a.data()) % alignof(T), 0u) << sizeof(T) << " " << i;
    ASSERT_EQ(reinterpret_cast<uintptr_t>(b.data()) % alignof(T), 0u) << sizeof(T) << " " << i;
    for (size_t j = 0; j <= i; ++j) {
      ASSERT_EQ(a[j].v, ItemOf<T>(j).v) << sizeof(T) << " " << i << " " << j;
      ASSERT_EQ(b[j].v, ItemOf<T>(j + 100000).v) << sizeof(T) << " " << i << " " << j;
    }
  }
  // A copy and a list shrunk to its items are lists of their own.
  PoolVec<T> c = a;
  a.resize(1);
  a.shrink_to_fit();
  EXPECT_EQ(a[0].v, ItemOf<T>(0).v);
  for (size_t j = 0; j < n; ++j) ASSERT_EQ(c[j].v, ItemOf<T>(j).v) << sizeof(T) << " " << j;
}

TEST(TextPoolAllocator, ListsGrowingThroughEveryClassKeepTheirItems) {
  GrowSideBySide<Int4>();
  GrowSideBySide<Long8>();
  GrowSideBySide<Rec24>();
  GrowSideBySide<Odd12>();
}

// Rooms of every count, pooled and not, filled at once: none overlaps another, and a
// room given back serves again; a pooled room serves the next request of its class
// (a pass that drops and makes a list per line touches no fresh memory).
TEST(TextPoolAllocator, RoomsOfEveryCountHoldTheirItemsAndServeAgain) {
  textpool::Allocator<Rec24> alloc;
  const size_t most = textpool::kMaxPooled / sizeof(Rec24) + 4;
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<Rec24*, size_t>> rooms;
    for (size_t n = 1; n <= most; ++n) {
      for (size_t k = 0; k < 2; ++k) {
        Rec24* r = alloc.allocate(n);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(r) % alignof(Rec24), 0u) << n;
        for (size_t i = 0; i < n; ++i) r[i] = ItemOf<Rec24>(n * 10 + k + i);
        rooms.emplace_back(r, n);
      }
    }
    for (size_t m = 0; m < rooms.size(); ++m) {
      const auto [r, n] = rooms[m];
      for (size_t i = 0; i < n; ++i) ASSERT_EQ(r[i].v, ItemOf<Rec24>(n * 10 + m % 2 + i).v) << n;
    }
    for (auto [r, n] : rooms) alloc.deallocate(r, n);
  }
#if PLENKOR_TEXT_POOL
  std::vector<size_t> counts;
  for (size_t n = 1; n * sizeof(Rec24) <= textpool::kMaxPooled; ++n) counts.push_back(n);
  for (size_t n : {size_t(11), size_t(100), size_t(4000), textpool::kMaxMedium / sizeof(Rec24)}) counts.push_back(n);
  for (size_t n : counts) {
    Rec24* r = alloc.allocate(n);
    alloc.deallocate(r, n);
    EXPECT_EQ(alloc.allocate(n), r) << n;
    alloc.deallocate(r, n);
  }
#endif
}

// Under AddressSanitizer the pool's blocks are bounded as heap blocks are: a block
// may be touched up to the size asked for, a block given back not at all, nor the
// slab not yet carved; a text's block ends after its terminator.
TEST(TextPool, SanitizerKnowsTheBlocks) {
#if !defined(POOL_UNDER_ASAN) || !PLENKOR_TEXT_POOL
  GTEST_SKIP() << "only under AddressSanitizer";
#else
  // Sizes short of their class's room, so that the byte past the end is the block's.
  for (size_t bytes : {size_t(1), size_t(7), size_t(13), size_t(100), textpool::kMaxPooled - 1, size_t(300), size_t(5000),
                       textpool::kMaxMedium - 9}) {
    char* b = textpool::Get(bytes);
    EXPECT_FALSE(Poisoned(b)) << bytes;
    EXPECT_FALSE(Poisoned(b + bytes - 1)) << bytes;
    EXPECT_TRUE(Poisoned(b + bytes)) << bytes;
    if (textpool::ThePool().left > 0) {
      EXPECT_TRUE(Poisoned(textpool::ThePool().slab)) << bytes;
    }
    textpool::Put(b, bytes);
    for (size_t i = 0; i < bytes; ++i) ASSERT_TRUE(Poisoned(b + i)) << bytes << " " << i;
    // The same block again, from the free list, for fewer bytes of its class.
    const size_t fewer = (bytes - 1) / textpool::kGrain * textpool::kGrain + 1;
    char* again = textpool::Get(fewer);
    ASSERT_EQ(again, b) << bytes;
    EXPECT_FALSE(Poisoned(b + fewer - 1)) << bytes;
    EXPECT_TRUE(Poisoned(b + fewer)) << bytes;
    textpool::Put(again, fewer);
  }
  CompactStr<wchar_t> text(L"LD GR1,A");
  const wchar_t* d = text.c_str();
  EXPECT_FALSE(Poisoned(d + 8));
  EXPECT_TRUE(Poisoned(d + 9));
  text.clear();
  EXPECT_TRUE(Poisoned(d));
  // A line vector's block: past its bytes, the rest of its mapping.
  LargeAllocator<char> large;
  const size_t n = plat::kLargeBlock + 3;
  char* l = large.allocate(n);
  EXPECT_FALSE(Poisoned(l));
  EXPECT_FALSE(Poisoned(l + n - 1));
  EXPECT_TRUE(Poisoned(l + n));
  EXPECT_TRUE(Poisoned(l + 2 * plat::kLargeBlock - 1));
  large.deallocate(l, n);
#endif
}

}  // namespace
