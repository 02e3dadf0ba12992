#include "store/TextPool.h"

#include <new>

#include "platform/Memory.h"

namespace textpool {

namespace {
constexpr size_t kSlab = size_t(2) << 20;
}  // namespace

char* Carve(size_t cls) {
  Pool& p = ThePool();
  const size_t bytes = cls * kGrain;
  if (p.left < bytes) {
    // The rest of the old slab is too small for this class: it stays unused.
    char* slab = static_cast<char*>(plat::LastingBlock(kSlab));
    if (slab == nullptr) throw std::bad_alloc();
    p.slab = slab;
    p.left = kSlab;
  }
  char* b = p.slab;
  p.slab += bytes;
  p.left -= bytes;
  return b;
}

}  // namespace textpool
