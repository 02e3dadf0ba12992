// Large blocks for pools that live as long as the program. On this host fresh pages are
// dear: a block is laid on a 2 MB boundary and the kernel is asked for huge pages, so
// it is faulted in a few steps rather than one per 4 KB page.
#pragma once
#include <sanitizer/asan_interface.h>

#include <cstddef>

namespace plat {

// The size of a huge page: a block of this size and more is worth a mapping of its own.
inline constexpr size_t kLargeBlock = size_t(2) << 20;

// A zeroed block of `bytes` in a mapping of its own, laid on a 2 MB boundary, huge pages
// asked and faulted in at once: for a vector that a request fills at once (the line
// records). nullptr when the host has no memory left. Given back by FreeLargeBlock with
// the same size: its mapping goes, but for the first block of one huge page given back
// while none is kept, which is kept for the next LastingBlock of that size.
void* LargeBlock(size_t bytes);
void FreeLargeBlock(void* block, size_t bytes);

// A block of `bytes` (a multiple of 2 MB), never given back, for a pool that writes
// what it hands out: a kept block of one huge page, whatever it holds, else a zeroed
// LargeBlock. nullptr when the host has no memory left.
void* LastingBlock(size_t bytes);

// Readies a large block just allocated, before it is first written: huge pages are
// asked for the whole 2 MB pages inside it, and its pages are faulted in at once
// rather than one trap at a time. Advice only: nothing changes when the host says no.
void ReadyLargeBlock(void* block, size_t bytes);

// Asks for huge pages over the whole 2 MB pages inside a block of static storage that
// nothing has touched yet, so that its first write faults 2 MB at once instead of one
// trap per 4 KB page. Advice only: nothing changes when the host says no.
void AdviseHugePages(void* block, size_t bytes);

// A block of `bytes` for a standard allocator: a mapping of its own (LargeBlock) when
// `apart`, else from operator new; std::bad_alloc when there is no memory left. Given
// back by GiveBlock with the same size and choice.
void* TakeBlock(size_t bytes, bool apart);
void GiveBlock(void* block, size_t bytes, bool apart) noexcept;

// The standard allocator of a buffer filled whole at once (a file's bytes as read): a
// block of `kFrom` bytes and more is a mapping of its own, huge pages faulted in at
// once; a smaller one comes from operator new. Stateless: any one frees what another got.
template <class T, size_t kFrom>
struct BlockAllocator {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = BlockAllocator<U, kFrom>;
  };
  BlockAllocator() = default;
  template <class U>
  constexpr BlockAllocator(const BlockAllocator<U, kFrom>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T), n * sizeof(T) >= kFrom)); }
  void deallocate(T* p, size_t n) noexcept { GiveBlock(p, n * sizeof(T), n * sizeof(T) >= kFrom); }
  friend constexpr bool operator==(const BlockAllocator&, const BlockAllocator&) noexcept { return true; }
};

// Tell AddressSanitizer which bytes of a block handed out by the pools may be touched:
// the sanitizer sees only what operator new gives, and would take a pool's slabs for
// one block. No code at all in other builds.
inline void Poison(const volatile void* block, size_t bytes) {
  ASAN_POISON_MEMORY_REGION(block, bytes);
}
inline void Unpoison(const volatile void* block, size_t bytes) {
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
}

}  // namespace plat
