// TokenPool: the small-block allocator behind tokens, their member lists and the longer texts
// kept inline. Parsing makes a heap object per container (values stay inline, see JSlot.h);
// bumping them off per-thread 64 KB blocks instead of asking the general heap is what makes
// reading large texts fast, and lays each tree out in one sweep of memory.
//
// A block is reused once every cell on it has been freed, so a token kept alive keeps its block
// (up to 64 KB) from reuse; blocks are never returned to the system (the pool holds the
// high-water mark). A cell may be freed on any thread. Blocks that a thread emptied just before
// it exits are not reused.
// Builds with AddressSanitizer bypass the pool (PoolAllocator uses the heap) so the sanitizer
// sees every token; the pool itself is still tested directly.
#pragma once

#include <sys/single_threaded.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace QPlugin::Data::Json {

namespace detail {
// A block's header: its live count, and its link while it waits for reuse.
struct PoolBlockHeader {
  std::atomic<uint32_t> live;  // cells handed out and not yet freed (+ a bias while open)
  PoolBlockHeader* nextFree;
};
// The calling thread's open block. Trivially destructible, so touching it during any destructor
// at exit is safe; constant-initialised, so reading it needs no initialisation check.
struct PoolCursor {
  char* cursor;
  char* limit;
  PoolBlockHeader* current;
  uint32_t handedOut;           // cells bumped off the current block
  PoolBlockHeader* freeBlocks;  // empty blocks ready for reuse
};
// Initial-exec: the library is linked, never loaded late, so reaching it is one offset from
// the thread pointer (no lookup call on every allocation).
extern constinit thread_local PoolCursor tPoolCursor __attribute__((tls_model("initial-exec")));
}  // namespace detail

class TokenPool {
 public:
  static constexpr size_t kGranule = 16;
  static constexpr size_t kMaxPooled = 512;         // larger requests go to the heap
  static constexpr size_t kBlockBytes = 64 * 1024;  // blocks are aligned to their size

  // bytes must be in 1..kMaxPooled; the result is aligned to kGranule. Inline: tokens are made
  // and freed by the thousand, and the common case is a few instructions.
  static void* Allocate(size_t bytes) {
    size_t cell = (bytes + kGranule - 1) & ~(kGranule - 1);
    detail::PoolCursor& local = detail::tPoolCursor;
    if (static_cast<size_t>(local.limit - local.cursor) < cell) return AllocateInNewBlock(cell);
    void* p = local.cursor;
    local.cursor += cell;
    ++local.handedOut;
    return p;
  }
  static void Deallocate(void* p, size_t) noexcept {
    auto* block = reinterpret_cast<detail::PoolBlockHeader*>(reinterpret_cast<uintptr_t>(p) &
                                                             ~(kBlockBytes - 1));
    // While the process has a single thread no other thread can touch the count, so a plain
    // decrement does (a locked one is a good part of freeing a tree); the flag only ever goes
    // from true to false, when a thread is created, which orders everything before it.
    if (__libc_single_threaded) {
      uint32_t left = block->live.load(std::memory_order_relaxed) - 1;
      block->live.store(left, std::memory_order_relaxed);
      if (left == 0) Recycle(block);
      return;
    }
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Recycle(block);
  }

 private:
  static void* AllocateInNewBlock(size_t cell);
  static void Recycle(detail::PoolBlockHeader* block) noexcept;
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
