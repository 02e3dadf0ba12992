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
// the same size.
void* LargeBlock(size_t bytes);
void FreeLargeBlock(void* block, size_t bytes);

// A zeroed block of `bytes` (a multiple of 2 MB), never given back; nullptr when the
// host has no memory left.
void* LastingBlock(size_t bytes);

// Readies a large block just allocated, before it is first written: huge pages are
// asked for the whole 2 MB pages inside it, and its pages are faulted in at once
// rather than one trap at a time. Advice only: nothing changes when the host says no.
void ReadyLargeBlock(void* block, size_t bytes);

// Asks for huge pages over the whole 2 MB pages inside a block of static storage that
// nothing has touched yet, so that its first write faults 2 MB at once instead of one
// trap per 4 KB page. Advice only: nothing changes when the host says no.
void AdviseHugePages(void* block, size_t bytes);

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
