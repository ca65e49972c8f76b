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

constexpr size_t kBlockBytes = TokenPool::kBlockBytes;
constexpr size_t kHeaderBytes = 64;
// Added to a block's live count while it is being bumped, so it cannot be recycled meanwhile.
constexpr uint32_t kOpenBias = 1u << 30;

using BlockHeader = detail::PoolBlockHeader;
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

using LocalPool = detail::PoolCursor;

void OpenBlock(LocalPool& local) {
  // Retire the current block: from now on only frees count it down.
  if (BlockHeader* old = local.current) {
    uint32_t drop = kOpenBias - local.handedOut;
    if (old->live.fetch_sub(drop, std::memory_order_acq_rel) == drop) {
      old->nextFree = local.freeBlocks;
      local.freeBlocks = old;
    }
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

constinit thread_local detail::PoolCursor detail::tPoolCursor{};

void* TokenPool::AllocateInNewBlock(size_t cell) {
  LocalPool& local = detail::tPoolCursor;
  OpenBlock(local);
  void* p = local.cursor;
  local.cursor += cell;
  ++local.handedOut;
  return p;
}

void TokenPool::Recycle(BlockHeader* block) noexcept {
  LocalPool& local = detail::tPoolCursor;
  block->nextFree = local.freeBlocks;
  local.freeBlocks = block;
}

}  // namespace QPlugin::Data::Json
