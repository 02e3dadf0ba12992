#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat {

void* LastingBlock(size_t bytes) {
  constexpr size_t kHuge = size_t(2) << 20;
  // One huge page more, so that a 2 MB boundary falls inside.
  void* raw = mmap(nullptr, bytes + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t at = (reinterpret_cast<uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1);
  void* block = reinterpret_cast<void*>(at);
#ifdef MADV_HUGEPAGE
  // Only advice: a host without huge pages serves the block page by page.
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return block;
}

void AdviseHugePages(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kHuge = uintptr_t(2) << 20;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHuge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace plat
