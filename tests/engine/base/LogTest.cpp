#include "engine/base/Log.h"

#include <gtest/gtest.h>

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
