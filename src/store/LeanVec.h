// A list of a line record that most lines leave empty (the literals of a line, the
// constants of a DC line). A std::vector costs three pointers in every record; this
// costs one, and a vector only once something is stored. The vector and its items come
// from the text pool (store/TextPool.h): a list is made per line by the checks, and the
// general heap would grow page by page under them. It reads like the std::vector it
// stands for; copying copies the items, as the records promise.
#pragma once
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "store/TextPool.h"

template <class T>
class LeanVec {
 public:
  using value_type = T;
  using size_type = size_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = T*;
  using const_iterator = const T*;

  LeanVec() = default;
  LeanVec(const LeanVec& o) : items_(o.empty() ? nullptr : Make(*o.items_)) {}
  LeanVec(LeanVec&& o) noexcept : items_(std::exchange(o.items_, nullptr)) {}
  LeanVec& operator=(const LeanVec& o) {
    if (this != &o) {
      if (o.empty()) {
        clear();
      } else {
        Own() = *o.items_;
      }
    }
    return *this;
  }
  LeanVec& operator=(LeanVec&& o) noexcept {
    if (this != &o) {
      Drop(items_);
      items_ = std::exchange(o.items_, nullptr);
    }
    return *this;
  }
  ~LeanVec() { Drop(items_); }

  size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }

  T* data() { return items_ ? items_->data() : nullptr; }
  const T* data() const { return items_ ? items_->data() : nullptr; }
  iterator begin() { return data(); }
  iterator end() { return items_ ? data() + size() : nullptr; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return items_ ? data() + size() : nullptr; }

  T& operator[](size_t i) { return (*items_)[i]; }
  const T& operator[](size_t i) const { return (*items_)[i]; }
  T& front() { return items_->front(); }
  const T& front() const { return items_->front(); }
  T& back() { return items_->back(); }
  const T& back() const { return items_->back(); }

  // The vector stays with its room, as std::vector::clear keeps it.
  void clear() {
    if (items_) items_->clear();
  }
  void push_back(const T& v) { Own().push_back(v); }
  void push_back(T&& v) { Own().push_back(std::move(v)); }
  template <class... A>
  T& emplace_back(A&&... a) {
    return Own().emplace_back(std::forward<A>(a)...);
  }
  void resize(size_t n) {
    if (n == 0 && !items_) return;
    Own().resize(n);
  }
  void reserve(size_t n) {
    if (n > 0) Own().reserve(n);
  }

 private:
  using Items = std::vector<T, textpool::Allocator<T>>;
  static_assert(alignof(Items) <= textpool::kGrain, "the pool's blocks are 8-aligned");

  template <class... A>
  static Items* Make(A&&... a) {
    char* block = textpool::Get(sizeof(Items));
    try {
      return new (block) Items(std::forward<A>(a)...);
    } catch (...) {
      textpool::Put(block, sizeof(Items));
      throw;
    }
  }
  static void Drop(Items* v) noexcept {
    if (v == nullptr) return;
    v->~Items();
    textpool::Put(reinterpret_cast<char*>(v), sizeof(Items));
  }
  Items& Own() {
    if (!items_) items_ = Make();
    return *items_;
  }
  Items* items_ = nullptr;
};
