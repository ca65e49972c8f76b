// The storage helpers under the tokens: the pooled cell allocator and the compact name text.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/json/JName.h"
#include "engine/json/TokenPool.h"

using namespace QPlugin::Data::Json;

TEST(TokenPool, CellsAreDistinctAlignedAndBlocksReused) {
  std::vector<std::pair<void*, size_t>> cells;
  std::set<void*> seen;
  for (int i = 0; i < 5000; ++i) {
    size_t bytes = 1 + static_cast<size_t>(i % TokenPool::kMaxPooled);
    void* p = TokenPool::Allocate(bytes);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % TokenPool::kGranule, 0u);
    EXPECT_TRUE(seen.insert(p).second);
    std::memset(p, 0xAB, bytes);  // the whole cell is usable and overlaps no other
    cells.emplace_back(p, bytes);
  }
  auto blockOf = [](void* p) { return reinterpret_cast<uintptr_t>(p) >> 16; };  // 64 KB blocks
  std::set<uintptr_t> blocks;
  for (const auto& [p, bytes] : cells) blocks.insert(blockOf(p));
  for (const auto& [p, bytes] : cells) TokenPool::Deallocate(p, bytes);
  // Every block but the open one is empty now and comes back for new cells.
  size_t reused = 0;
  std::vector<void*> again;
  for (int i = 0; i < 5000; ++i) {
    void* p = TokenPool::Allocate(256);
    reused += blocks.count(blockOf(p));
    again.push_back(p);
  }
  EXPECT_GT(reused, 4000u);
  for (void* p : again) TokenPool::Deallocate(p, 256);
}

TEST(TokenPool, CellsMayBeFreedOnAnotherThread) {
  std::vector<void*> cells;
  for (int i = 0; i < 1000; ++i) cells.push_back(TokenPool::Allocate(64));
  std::thread([&] {
    for (void* p : cells) TokenPool::Deallocate(p, 64);
    void* p = TokenPool::Allocate(64);
    std::memset(p, 0, 64);
    TokenPool::Deallocate(p, 64);
  }).join();
}

TEST(TokenPool, ThreadsFreeEachOthersCells) {
  constexpr int kThreads = 4;
  constexpr int kCells = 20000;
  std::vector<std::vector<void*>> made(kThreads);
  for (int round = 0; round < 3; ++round) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        // Free what the neighbour made last round, then make a new batch.
        for (void* p : made[(t + 1) % kThreads]) TokenPool::Deallocate(p, 48);
        made[(t + 1) % kThreads].clear();
        std::vector<void*> mine;
        for (int i = 0; i < kCells; ++i) {
          void* p = TokenPool::Allocate(48);
          std::memset(p, t, 48);
          mine.push_back(p);
        }
        made[t] = std::move(mine);
      });
      threads.back().join();  // one at a time: each thread owns `made` while it runs
    }
  }
  for (auto& list : made) {
    for (void* p : list) TokenPool::Deallocate(p, 48);
  }
}

TEST(JName, InlineAndHeapTexts) {
  const std::string texts[] = {"", "a", "fourteen_chars", "fifteen_chars!!", std::string(100, 'x')};
  for (const auto& t : texts) {
    JName n(t);
    EXPECT_EQ(n.view(), t);
    EXPECT_EQ(n.size(), t.size());
    JName copy = n;
    JName moved = std::move(copy);
    EXPECT_EQ(moved, t);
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
