// The storage helpers under the tokens: the pooled cell allocator and the compact name text.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "foundation/json/JName.h"
#include "foundation/json/TokenPool.h"

using namespace QPlugin::Data::Json;

TEST(TokenPool, CellsAreDistinctAlignedAndReused) {
  std::vector<void*> cells;
  std::set<void*> seen;
  for (int i = 0; i < 5000; ++i) {
    // Sizes run from 1 up to kMaxPooled and then start again at 1, so both ends of the pooled
    // range are covered many times.
    size_t bytes = 1 + static_cast<size_t>(i % TokenPool::kMaxPooled);
    void* p = TokenPool::Allocate(bytes);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % TokenPool::kGranule, 0u);
    EXPECT_TRUE(seen.insert(p).second);
    std::memset(p, 0xAB, bytes);  // the whole cell is usable
    cells.push_back(p);
  }
  // Deallocate is told the size by the caller, so the loop works it out again from the index with
  // the formula used above.
  for (size_t i = 0; i < cells.size(); ++i) {
    TokenPool::Deallocate(cells[i], 1 + i % TokenPool::kMaxPooled);
  }
  // A freed cell of the same size class comes back first.
  void* again = TokenPool::Allocate(1 + (cells.size() - 1) % TokenPool::kMaxPooled);
  EXPECT_EQ(again, cells.back());
  TokenPool::Deallocate(again, 1 + (cells.size() - 1) % TokenPool::kMaxPooled);
}

TEST(TokenPool, CellsMayBeFreedOnAnotherThread) {
  std::vector<void*> cells;
  for (int i = 0; i < 100; ++i) cells.push_back(TokenPool::Allocate(64));
  std::thread([&] {
    for (void* p : cells) TokenPool::Deallocate(p, 64);
    void* p = TokenPool::Allocate(64);
    // The cell freed last is handed out first, here on the thread that freed it rather than the
    // one that allocated it.
    EXPECT_EQ(p, cells.back());
    TokenPool::Deallocate(p, 64);
  }).join();
}

TEST(JName, InlineAndHeapTexts) {
  // The lengths 0, 1, 14, 15 and 100 cover the empty text, short texts and one far larger than the
  // object itself.
  const std::string texts[] = {"", "a", "fourteen_chars", "fifteen_chars!!", std::string(100, 'x')};
  for (const auto& t : texts) {
    JName n(t);
    EXPECT_EQ(n.view(), t);
    EXPECT_EQ(n.size(), t.size());
    JName copy = n;
    JName moved = std::move(copy);
    EXPECT_EQ(moved, t);
    // A moved-from name must be empty, which is stricter than the unspecified state the standard
    // library promises for its own strings.
    EXPECT_TRUE(copy.empty());
    JName assigned;
    assigned = moved;
    assigned = assigned;
    EXPECT_EQ(assigned.str(), t);
    assigned = std::string_view("short");
    EXPECT_EQ(assigned, "short");
  }
  EXPECT_EQ(sizeof(JName), 16u);
}
