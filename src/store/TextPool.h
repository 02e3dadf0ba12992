// The blocks of the line records' texts. A file of 20,000 lines holds some 300,000 small
// texts, made and dropped again and again by the passes; the general heap spends more
// on them than the passes do, and its headers and rounding make each block larger. The
// pool hands out blocks by size class from lasting slabs and keeps a free list per
// class, so a block costs a few instructions and only its own bytes rounded to 8.
// Under AddressSanitizer the pool tells the sanitizer its blocks: a block handed out may
// be touched up to the size asked for and no further, a block given back and the slab
// not yet carved may not be touched at all.
#pragma once
#include <cstddef>

#include "platform/Memory.h"

#ifndef PLENKOR_TEXT_POOL
#define PLENKOR_TEXT_POOL 1
#endif

namespace textpool {

// Small blocks have a class per 8 bytes up to kMaxPooled; medium ones, up to kMaxMedium,
// a class per power of two from 512 bytes: the lists and indexes a request keeps per
// line or per program (a few KB to a few hundred), which from the general heap would
// take fresh 4 KB pages one by one. Larger blocks come from the general heap.
constexpr size_t kMaxPooled = 256;
constexpr size_t kGrain = 8;
constexpr size_t kSmallClasses = kMaxPooled / kGrain;
constexpr unsigned kFirstMediumShift = 9;
constexpr size_t kMediumClasses = 11;
constexpr size_t kMaxMedium = size_t(1) << (kFirstMediumShift + kMediumClasses - 1);

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  FreeBlock* free[kSmallClasses + 1 + kMediumClasses] = {};
  char* slab = nullptr;
  size_t left = 0;
};

// The class of a block of `bytes` (1 up to kMaxMedium), and the bytes a block of a
// class takes.
constexpr size_t ClassOf(size_t bytes) {
  if (bytes <= kMaxPooled) return (bytes + kGrain - 1) / kGrain;
  size_t cls = kSmallClasses + 1;
  for (size_t room = size_t(1) << kFirstMediumShift; room < bytes; room <<= 1) ++cls;
  return cls;
}
constexpr size_t RoomOf(size_t cls) {
  return cls <= kSmallClasses ? cls * kGrain : size_t(1) << (kFirstMediumShift + (cls - kSmallClasses - 1));
}

// Constant-initialised, so texts made before main find it ready; nothing to destroy.
inline constinit Pool thePool;

inline Pool& ThePool() { return thePool; }
// Carves a block of class `cls` from the slab, taking a new slab when it is used up;
// `bytes` of it may be touched.
char* Carve(size_t cls, size_t bytes);
// A request is about to make at least `bytes` of texts at once (a file's lines as it is
// read): where the first slab has less room left, its rest is passed over, so that the
// texts go to huge pages at once and not through its small pages one fault at a time.
void Expect(size_t bytes);

inline char* Get(size_t bytes) {
#if PLENKOR_TEXT_POOL
  if (bytes <= kMaxMedium) {
    const size_t cls = ClassOf(bytes);
    Pool& p = ThePool();
    if (FreeBlock* b = p.free[cls]) {
      // A free block is all out of bounds but for the moment its link is read.
      plat::Unpoison(b, sizeof(FreeBlock));
      p.free[cls] = b->next;
      plat::Poison(b, RoomOf(cls));
      plat::Unpoison(b, bytes);
      return reinterpret_cast<char*>(b);
    }
    return Carve(cls, bytes);
  }
#endif
  return new char[bytes];
}

// `bytes` is the size the block was got with.
inline void Put(char* block, size_t bytes) {
  if (block == nullptr) return;
#if PLENKOR_TEXT_POOL
  if (bytes <= kMaxMedium) {
    const size_t cls = ClassOf(bytes);
    Pool& p = ThePool();
    FreeBlock* b = reinterpret_cast<FreeBlock*>(block);
    plat::Unpoison(b, sizeof(FreeBlock));
    b->next = p.free[cls];
    p.free[cls] = b;
    plat::Poison(b, RoomOf(cls));
    return;
  }
#else
  (void)bytes;
#endif
  delete[] block;
}

// The pool as a standard allocator, for the small lists of the records (the words of a
// line, the literals and constants, their character words): made per line by the
// passes, they would take a heap block each and grow the heap page by page. Blocks
// up to kMaxMedium come from the pool and larger ones from the heap, as Get and Put
// hand them out; the pool's blocks are 8-aligned.
template <class T>
struct Allocator {
  using value_type = T;
  static_assert(alignof(T) <= kGrain, "the pool's blocks are 8-aligned");

  Allocator() = default;
  template <class U>
  constexpr Allocator(const Allocator<U>&) noexcept {}

  // A vector asks for no room of 0 items; were one asked, it gets a block of its own.
  T* allocate(size_t n) { return reinterpret_cast<T*>(Get(n == 0 ? 1 : n * sizeof(T))); }
  void deallocate(T* p, size_t n) { Put(reinterpret_cast<char*>(p), n == 0 ? 1 : n * sizeof(T)); }

  // Stateless: any one frees what another got.
  friend constexpr bool operator==(const Allocator&, const Allocator&) noexcept { return true; }
};

}  // namespace textpool
