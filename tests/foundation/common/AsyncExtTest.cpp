/*
 * Checks a one-by-one walk over a list: a block gets an element and a `next` callback that starts
 * the following one, and an end callback runs after the last. The cases cover an empty list,
 * blocks that call `next` at once and blocks that keep it for later.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/common/AsyncExt.h"

TEST(AsyncExt, EmptyListCallsTheEndAtOnce) {
  bool done = false;
  AsyncExt::ForEachAsync<int>(
      {}, [](const int&, std::function<void()>) { FAIL(); }, [&] { done = true; });
  EXPECT_TRUE(done);
}

TEST(AsyncExt, BlocksCallingNextAtOnceRunInOneChain) {
  std::string log;
  AsyncExt::ForEachAsync<std::string>(
      {"a", "b", "c"},
      [&](const std::string& e, std::function<void()> next) {
        log += e;
        next();
        log += "/" + e;
      },
      [&] { log += "!"; });
  // Each next() runs the whole rest of the chain before it returns, so the suffixes unwind
  // backwards after the end.
  EXPECT_EQ(log, "abc!/c/b/a");
}

TEST(AsyncExt, WaitsForEachNextAndCountsEachOnce) {
  std::vector<std::function<void()>> pending;
  std::string log;
  AsyncExt::ForEachAsync<int>(
      {1, 2},
      [&](const int& e, std::function<void()> next) {
        log += std::to_string(e);
        pending.push_back(next);
      },
      [&] { log += "!"; });
  EXPECT_EQ(log, "1");
  pending[0]();
  EXPECT_EQ(log, "12");
  pending[0]();  // a second call of the same next is ignored
  EXPECT_EQ(log, "12");
  pending[1]();
  EXPECT_EQ(log, "12!");
  pending[1]();
  EXPECT_EQ(log, "12!");  // the end runs once
}
