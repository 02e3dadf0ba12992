#include "store/TextPool.h"

#include <cstdint>
#include <new>

#include "platform/Memory.h"

namespace textpool {

namespace {
constexpr size_t kSlab = size_t(2) << 20;
static_assert(kMaxMedium <= kSlab / 4, "a medium block leaves most of a slab to the others");
// The first texts of a run, the settings read before the first screen among them, are
// carved from the program's own zero storage, whose pages are faulted in only as they
// are reached: a start maps and fills no slab of huge pages that no request has needed.
constexpr size_t kFirstSlab = size_t(64) << 10;
alignas(4096) char firstSlab[kFirstSlab];
bool firstSlabTaken = false;
}  // namespace

char* Carve(size_t cls, size_t bytes) {
  Pool& p = ThePool();
  const size_t room = RoomOf(cls);
  if (p.left < room) {
    // The rest of the old slab is too small for this class: it stays unused.
    size_t size = kSlab;
    char* slab = firstSlab;
    if (firstSlabTaken || room > kFirstSlab) {
      slab = static_cast<char*>(plat::LastingBlock(kSlab));
      if (slab == nullptr) throw std::bad_alloc();
    } else {
      size = kFirstSlab;
    }
    firstSlabTaken = true;
    plat::Poison(slab, size);
    p.slab = slab;
    p.left = size;
  }
  char* b = p.slab;
  p.slab += room;
  p.left -= room;
  plat::Unpoison(b, bytes);
  return b;
}

void Expect(size_t bytes) {
  if (!firstSlabTaken) {
    // Nothing carved yet: the first slab is skipped whole where it is too small.
    if (bytes > kFirstSlab) firstSlabTaken = true;
    return;
  }
  Pool& p = ThePool();
  const auto at = reinterpret_cast<uintptr_t>(p.slab), first = reinterpret_cast<uintptr_t>(firstSlab);
  const bool carvingFirst = at >= first && at <= first + kFirstSlab;
  if (carvingFirst && p.left < bytes) p.left = 0;
}

}  // namespace textpool
