// Large blocks for pools that live as long as the program. On this host fresh pages are
// dear: a block is laid on a 2 MB boundary and the kernel is asked for huge pages, so
// it is faulted in a few steps rather than one per 4 KB page.
#pragma once
#include <cstddef>

namespace plat {

// A zeroed block of `bytes` (a multiple of 2 MB), never given back; nullptr when the
// host has no memory left.
void* LastingBlock(size_t bytes);

// Readies a large block just allocated, before it is first written: huge pages are
// asked for the whole 2 MB pages inside it, and its pages are faulted in at once
// rather than one trap at a time. Advice only: nothing changes when the host says no.
void ReadyLargeBlock(void* block, size_t bytes);

}  // namespace plat
