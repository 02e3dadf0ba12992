// The allocator of the line vectors. A file of 20,000 lines takes some 5.6 MB of line
// records, reserved once and written through at once. From the general heap the block
// starts anywhere: huge pages serve only the whole 2 MB pages inside it and the edges
// fault 4 KB at a time. A block of 2 MB and more therefore gets a mapping of its own on
// a 2 MB boundary, faulted in at once (plat::LargeBlock); smaller blocks come from
// operator new. Under AddressSanitizer a block's room past its bytes may not be touched.
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/Memory.h"
#include "store/TextPool.h"

template <class T>
struct LargeAllocator {
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "operator new serves the small blocks");

  LargeAllocator() = default;
  template <class U>
  constexpr LargeAllocator(const LargeAllocator<U>&) noexcept {}

  // True when a block of `bytes` is a mapping of its own, already faulted in.
  static constexpr bool LaidApart(size_t bytes) { return PLENKOR_TEXT_POOL && bytes >= plat::kLargeBlock; }

  T* allocate(size_t n) { return static_cast<T*>(plat::TakeBlock(n * sizeof(T), LaidApart(n * sizeof(T)))); }
  void deallocate(T* p, size_t n) noexcept { plat::GiveBlock(p, n * sizeof(T), LaidApart(n * sizeof(T))); }

  // A record made with no arguments (every line the readers append) is built by its own
  // constructor alone: its members all start from their initializers, so clearing its
  // bytes first, as a value-initialisation does, would write each record twice. A type
  // without a constructor of its own is still cleared.
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && !std::is_trivially_default_constructible_v<U>) {
      ::new (static_cast<void*>(p)) U;
    } else {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  }

  // Stateless: any one frees what another got.
  friend constexpr bool operator==(const LargeAllocator&, const LargeAllocator&) noexcept { return true; }
};
