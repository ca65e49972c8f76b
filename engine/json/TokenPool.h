// TokenPool: the small-block allocator behind tokens and their member lists. Parsing makes a
// heap object per token; bumping them off per-thread 64 KB blocks instead of asking the general
// heap is what makes reading large texts fast, and lays each tree out in one sweep of memory.
//
// A block is reused once every cell on it has been freed, so a token kept alive keeps its block
// (up to 64 KB) from reuse; blocks are never returned to the system (the pool holds the
// high-water mark). A cell may be freed on any thread. Blocks that a thread emptied just before
// it exits are not reused.
// Builds with AddressSanitizer bypass the pool (PoolAllocator uses the heap) so the sanitizer
// sees every token; the pool itself is still tested directly.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace QPlugin::Data::Json {

class TokenPool {
 public:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kMaxPooled = 512;  // larger requests go to the heap

  // bytes must be in 1..kMaxPooled; the result is aligned to kGranule.
  static void* Allocate(size_t bytes);
  static void Deallocate(void* p, size_t bytes) noexcept;
};

#if defined(__SANITIZE_ADDRESS__)
#define TRISTACK_JSON_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRISTACK_JSON_POOL 0
#endif
#endif
#ifndef TRISTACK_JSON_POOL
#define TRISTACK_JSON_POOL 1
#endif

template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    size_t bytes = n * sizeof(T);
    if (TRISTACK_JSON_POOL && alignof(T) <= TokenPool::kGranule && bytes <= TokenPool::kMaxPooled &&
        bytes != 0) {
      return static_cast<T*>(TokenPool::Allocate(bytes));
    }
    return static_cast<T*>(::operator new(bytes));
  }
  void deallocate(T* p, size_t n) noexcept {
    size_t bytes = n * sizeof(T);
    if (TRISTACK_JSON_POOL && alignof(T) <= TokenPool::kGranule && bytes <= TokenPool::kMaxPooled &&
        bytes != 0) {
      TokenPool::Deallocate(p, bytes);
      return;
    }
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

// Makes a token (or any object) with its shared_ptr control block in one pooled cell.
template <class T, class... Args>
std::shared_ptr<T> MakeToken(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace QPlugin::Data::Json
