// TokenPool: per-thread free lists of 16-byte-granular cells carved from shared 64 KB blocks.
#include "foundation/json/TokenPool.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace QPlugin::Data::Json {

namespace {

constexpr size_t kClasses = TokenPool::kMaxPooled / TokenPool::kGranule;
constexpr size_t kBlockBytes = 64 * 1024;

// Blocks and free-stack arrays are listed here so they stay reachable (leak checkers don't
// report them) even after the thread that made them has exited.
struct Registry {
  std::mutex mutex;
  std::vector<void*> list;
};

Registry& SharedRegistry() {
  static Registry* registry = new Registry;  // never destroyed: tokens may outlive statics
  return *registry;
}

void Register(void* p, void* replaced) {
  Registry& r = SharedRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (replaced) {
    for (auto& e : r.list) {
      if (e == replaced) {
        e = p;
        return;
      }
    }
  }
  r.list.push_back(p);
}

// Free cells are kept on a stack of pointers per size class rather than linked through the
// cells: popping then reads a sequential array instead of chasing a pointer into a cold cell.
struct FreeStack {
  void** items;
  size_t size;
  size_t capacity;
};

// Trivially destructible, so touching it during any destructor at exit is safe.
struct LocalPool {
  FreeStack free[kClasses];
  char* cursor;
  char* limit;
};
thread_local LocalPool tLocal{};

void* Carve(LocalPool& local, size_t cellBytes) {
  if (static_cast<size_t>(local.limit - local.cursor) < cellBytes) {
    void* block = ::operator new(kBlockBytes);
    Register(block, nullptr);
    // The rest of the old block is dropped: less than one cell.
    local.cursor = static_cast<char*>(block);
    local.limit = local.cursor + kBlockBytes;
  }
  void* p = local.cursor;
  local.cursor += cellBytes;
  return p;
}

void Grow(FreeStack& stack) {
  size_t capacity = stack.capacity ? stack.capacity * 2 : 1024;
  void** items = static_cast<void**>(::operator new(capacity * sizeof(void*), std::nothrow));
  if (!items) return;  // the caller then hands the cell back to the heap's care: see below
  if (stack.size) std::memcpy(items, stack.items, stack.size * sizeof(void*));
  Register(items, stack.items);
  ::operator delete(stack.items);
  stack.items = items;
  stack.capacity = capacity;
}

}  // namespace

void* TokenPool::Allocate(size_t bytes) {
  size_t c = (bytes + kGranule - 1) / kGranule - 1;
  LocalPool& local = tLocal;
  FreeStack& stack = local.free[c];
  if (stack.size) return stack.items[--stack.size];
  return Carve(local, (c + 1) * kGranule);
}

void TokenPool::Deallocate(void* p, size_t bytes) noexcept {
  size_t c = (bytes + kGranule - 1) / kGranule - 1;
  FreeStack& stack = tLocal.free[c];
  if (stack.size == stack.capacity) {
    Grow(stack);
    if (stack.size == stack.capacity) return;  // out of memory: the cell is simply not reused
  }
  stack.items[stack.size++] = p;
}

}  // namespace QPlugin::Data::Json
