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

// The 64 KB block a cell lies in.
uintptr_t BlockOf(void* p) {
  return reinterpret_cast<uintptr_t>(p) / TokenPool::kBlockBytes;
}

TEST(TokenPool, BlocksEmptiedOnAnotherThreadAreReusedThere) {
  constexpr int kCells = 5000;  // about five blocks of 64-byte cells
  std::vector<void*> cells;
  std::set<uintptr_t> made;
  for (int i = 0; i < kCells; ++i) {
    cells.push_back(TokenPool::Allocate(64));
    made.insert(BlockOf(cells.back()));
  }
  ASSERT_GE(made.size(), 4u);
  size_t reused = 0;
  std::thread([&] {
    for (void* p : cells) TokenPool::Deallocate(p, 64);
    // Every block but the main thread's open one is empty now, and this thread takes it up
    // for its next cells instead of new memory.
    std::vector<void*> again;
    for (int i = 0; i < kCells; ++i) {
      void* p = TokenPool::Allocate(64);
      std::memset(p, 0x5A, 64);
      reused += made.count(BlockOf(p));
      again.push_back(p);
    }
    for (void* p : again) TokenPool::Deallocate(p, 64);
  }).join();
  EXPECT_GE(reused, static_cast<size_t>(kCells) / 2);
}

TEST(TokenPool, ThreadsRunningTogetherFreeEachOthersCells) {
  constexpr int kThreads = 4;
  constexpr int kCells = 20000;  // about fifteen blocks of 48-byte cells a thread and round
  constexpr int kRounds = 6;
  // Each round every thread frees the cells its neighbour made the round before, all at once,
  // and makes a new batch; a round hands its batches to the next only after every thread ended.
  std::vector<std::vector<void*>> before(kThreads), made(kThreads);
  std::set<uintptr_t> blocks;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (void* p : before[(t + 1) % kThreads]) TokenPool::Deallocate(p, 48);
        for (int i = 0; i < kCells; ++i) {
          void* p = TokenPool::Allocate(48);
          std::memset(p, t + 1, 48);
          made[t].push_back(p);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    // No cell was handed to two threads: each still holds the pattern its thread wrote.
    std::set<void*> seen;
    for (int t = 0; t < kThreads; ++t) {
      for (void* p : made[t]) {
        ASSERT_TRUE(seen.insert(p).second);
        const auto* bytes = static_cast<const unsigned char*>(p);
        ASSERT_EQ(bytes[0], t + 1);
        ASSERT_EQ(bytes[47], t + 1);
        blocks.insert(BlockOf(p));
      }
    }
    for (int t = 0; t < kThreads; ++t) before[t] = std::move(made[t]), made[t].clear();
  }
  for (auto& list : before)
    for (void* p : list) TokenPool::Deallocate(p, 48);
  // Two rounds of cells live at a time; without reuse every round would take new blocks.
  const size_t perRound = kThreads * (kCells * 48 / TokenPool::kBlockBytes + 1);
  EXPECT_LE(blocks.size(), 3 * perRound);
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
