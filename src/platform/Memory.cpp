#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace plat {

namespace {

// Faults the pages of a range in one call rather than one trap per page, where the
// kernel knows how (Linux 5.14 and later); elsewhere the first writes fault them.
void Populate(void* block, size_t bytes) {
#ifndef MADV_POPULATE_WRITE
  constexpr int MADV_POPULATE_WRITE = 23;
#endif
  madvise(block, bytes, MADV_POPULATE_WRITE);
}

// The room a large block takes: whole huge pages, so that no other mapping shares them.
size_t LargeRoom(size_t bytes) { return (bytes + kLargeBlock - 1) & ~(kLargeBlock - 1); }

// One block of a single huge page given back (a source's bytes, once its lines are
// stored), kept for the next lasting block of that size: the text pool's next slab then
// costs no fresh huge page, which the kernel would clear again.
void* spareHuge = nullptr;

}  // namespace

void* LargeBlock(size_t bytes) {
  const size_t room = LargeRoom(bytes);
  if (bytes == 0 || room < bytes || room + kLargeBlock < room) return nullptr;
  // One huge page more, so that a 2 MB boundary falls inside; the edges are given back.
  void* raw = mmap(nullptr, room + kLargeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t from = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t at = (from + kLargeBlock - 1) & ~uintptr_t(kLargeBlock - 1);
  const uintptr_t end = from + room + kLargeBlock;
  if (at > from) munmap(raw, at - from);
  if (end > at + room) munmap(reinterpret_cast<void*>(at + room), end - (at + room));
  void* block = reinterpret_cast<void*>(at);
#ifdef MADV_HUGEPAGE
  // Only advice: a host without huge pages serves the block page by page.
  madvise(block, room, MADV_HUGEPAGE);
#endif
  Populate(block, bytes);
  // The room past the block's bytes belongs to no one.
  Unpoison(block, bytes);
  Poison(static_cast<char*>(block) + bytes, room - bytes);
  return block;
}

void FreeLargeBlock(void* block, size_t bytes) {
  if (block == nullptr) return;
  if (LargeRoom(bytes) == kLargeBlock && spareHuge == nullptr) {
    // Out of bounds until a lasting block takes it, as a block given back should be.
    Poison(block, kLargeBlock);
    spareHuge = block;
    return;
  }
  // Once given back, any touch of the block faults; the sanitizer's marks go, so that
  // whatever is mapped here next is not taken for the old block.
  Unpoison(block, LargeRoom(bytes));
  munmap(block, LargeRoom(bytes));
}

void* LastingBlock(size_t bytes) {
  if (bytes == kLargeBlock && spareHuge != nullptr) {
    void* block = spareHuge;
    spareHuge = nullptr;
    Unpoison(block, bytes);
    return block;
  }
  return LargeBlock(bytes);
}

void* TakeBlock(size_t bytes, bool apart) {
  if (!apart) return ::operator new(bytes);
  void* block = LargeBlock(bytes);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void GiveBlock(void* block, size_t bytes, bool apart) noexcept {
  if (apart) {
    FreeLargeBlock(block, bytes);
  } else {
    ::operator delete(block);
  }
}

void AdviseHugePages(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kHuge = kLargeBlock;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHuge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

void ReadyLargeBlock(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
  AdviseHugePages(block, bytes);
  // The whole block, whatever its alignment: whole pages inside it.
  constexpr uintptr_t kPage = 4096;
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + kPage - 1) & ~(kPage - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kPage - 1);
  if (last > first) Populate(reinterpret_cast<void*>(first), last - first);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace plat
