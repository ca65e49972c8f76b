// Log captures: every level recorded, nesting, and captures ending out of order.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"

TEST(Log, CaptureRecordsEveryLevelAndNests) {
  engine::LogCapture outer;
  engine::LogDebug("[A] debug line");
  {
    engine::LogCapture inner;
    engine::LogError("[B] failed");
    EXPECT_TRUE(inner.Contains(engine::LogLevel::Error, "[B]"));
    EXPECT_FALSE(inner.Contains("[A]"));
  }
  engine::LogWarning("[C] careful");
  EXPECT_EQ(outer.Entries().size(), 2u);
  EXPECT_EQ(outer.Count(engine::LogLevel::Warning), 1u);
  EXPECT_FALSE(outer.Contains("[B]"));
}

TEST(Log, CapturesMayEndOutOfOrder) {
  auto first = std::make_unique<engine::LogCapture>();
  auto second = std::make_unique<engine::LogCapture>();
  first.reset();  // the outer one ends first
  engine::LogInfo("[A] still captured");
  EXPECT_TRUE(second->Contains("[A]"));
  second.reset();
  engine::LogCapture third;
  engine::LogInfo("[B] after both");
  EXPECT_EQ(third.Entries().size(), 1u);
}
