#include "store/TextPool.h"

#include <new>

#include "platform/Memory.h"

namespace textpool {

namespace {
constexpr size_t kSlab = size_t(2) << 20;
}  // namespace

char* Carve(size_t cls, size_t bytes) {
  Pool& p = ThePool();
  const size_t room = cls * kGrain;
  if (p.left < room) {
    // The rest of the old slab is too small for this class: it stays unused.
    char* slab = static_cast<char*>(plat::LastingBlock(kSlab));
    if (slab == nullptr) throw std::bad_alloc();
    plat::Poison(slab, kSlab);
    p.slab = slab;
    p.left = kSlab;
  }
  char* b = p.slab;
  p.slab += room;
  p.left -= room;
  plat::Unpoison(b, bytes);
  return b;
}

}  // namespace textpool
