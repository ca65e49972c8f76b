// TokenPool: cells bumped off 64 KB blocks; a block goes back to reuse once every cell on it has
// been freed. Parsing therefore lays a tree out in one sweep of memory, in the order it is later
// written and freed, which keeps those walks cache- and prefetch-friendly.
#include "engine/json/TokenPool.h"

#include <sys/single_threaded.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace QPlugin::Data::Json {

namespace {

constexpr size_t kBlockBytes = 64 * 1024;  // blocks are aligned to their size
constexpr size_t kHeaderBytes = 64;
// Added to a block's live count while it is being bumped, so it cannot be recycled meanwhile.
constexpr uint32_t kOpenBias = 1u << 30;

struct BlockHeader {
  std::atomic<uint32_t> live;  // cells handed out and not yet freed (+ kOpenBias while open)
  BlockHeader* nextFree;
};
static_assert(sizeof(BlockHeader) <= kHeaderBytes);

// Blocks are listed here so they stay reachable (leak checkers don't report them) even after
// the thread that made them has exited.
struct Registry {
  std::mutex mutex;
  std::vector<void*> blocks;
};

Registry& SharedRegistry() {
  static Registry* registry = new Registry;  // never destroyed: tokens may outlive statics
  return *registry;
}

// Trivially destructible, so touching it during any destructor at exit is safe.
struct LocalPool {
  char* cursor;
  char* limit;
  BlockHeader* current;
  uint32_t handedOut;       // cells bumped off the current block
  BlockHeader* freeBlocks;  // empty blocks ready for reuse
};
// Initial-exec: the library is linked, never loaded late, so it needs no __tls_get_addr call
// on every allocation.
__attribute__((tls_model("initial-exec"))) thread_local LocalPool tLocal{};

void Recycle(BlockHeader* block) {
  LocalPool& local = tLocal;
  block->nextFree = local.freeBlocks;
  local.freeBlocks = block;
}

BlockHeader* HeaderOf(void* p) {
  return reinterpret_cast<BlockHeader*>(reinterpret_cast<uintptr_t>(p) & ~(kBlockBytes - 1));
}

void OpenBlock(LocalPool& local) {
  // Retire the current block: from now on only frees count it down.
  if (BlockHeader* old = local.current) {
    uint32_t drop = kOpenBias - local.handedOut;
    if (old->live.fetch_sub(drop, std::memory_order_acq_rel) == drop) Recycle(old);
  }
  BlockHeader* block = local.freeBlocks;
  if (block) {
    local.freeBlocks = block->nextFree;
  } else {
    void* mem = ::operator new(kBlockBytes, std::align_val_t(kBlockBytes));
    {
      Registry& r = SharedRegistry();
      std::lock_guard<std::mutex> lock(r.mutex);
      r.blocks.push_back(mem);
    }
    block = new (mem) BlockHeader{};
  }
  block->live.store(kOpenBias, std::memory_order_relaxed);
  block->nextFree = nullptr;
  local.current = block;
  local.handedOut = 0;
  local.cursor = reinterpret_cast<char*>(block) + kHeaderBytes;
  local.limit = reinterpret_cast<char*>(block) + kBlockBytes;
}

}  // namespace

void* TokenPool::Allocate(size_t bytes) {
  size_t cell = (bytes + kGranule - 1) & ~(kGranule - 1);
  LocalPool& local = tLocal;
  if (static_cast<size_t>(local.limit - local.cursor) < cell) OpenBlock(local);
  void* p = local.cursor;
  local.cursor += cell;
  ++local.handedOut;
  return p;
}

void TokenPool::Deallocate(void* p, size_t) noexcept {
  BlockHeader* block = HeaderOf(p);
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

}  // namespace QPlugin::Data::Json
