// The window loop's pacing: the application's frame rate (the desktop's 60 by default) and
// the keep-awake switch, applied when it changes.
#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace app {
namespace {

// The wait is one frame at the target rate less the time already spent, and it stops at zero: at
// 30 a frame lasts 33.3 ms, so 10 ms spent leaves 23.3 ms and 50 ms leaves none. Targets of -1 and
// 0 both fall back to 60, and 1000000 is held to 1000 frames a second.
TEST(FramePacer, WaitsForTheRestOfTheTargetFrame) {
  engine::Application a;
  const struct {
    int target;
    double spent;
    double wait;
  } cases[] = {
      {-1, 0.0, 1.0 / 60}, {0, 0.010, 1.0 / 60 - 0.010}, {30, 0.010, 1.0 / 30 - 0.010},
      {30, 0.050, 0.0},    {120, 0.0, 1.0 / 120},        {1000000, 0.0, 1.0 / 1000},
  };
  for (const auto& c : cases) {
    a.targetFrameRate = c.target;
    EXPECT_NEAR(FramePacer::WaitSeconds(a, c.spent), c.wait, 1e-12) << c.target << " " << c.spent;
  }
  a.targetFrameRate = 30;
  EXPECT_EQ(FramePacer::FrameRate(a), 30);
}

TEST(FramePacer, TheKeepAwakeSwitchIsAppliedOnceAtStartAndOnEachChange) {
  engine::Application a;
  FramePacer pacer;
  // The first call reports a value though the switch is still off, so the starting state gets
  // applied too.
  EXPECT_EQ(pacer.KeepAwakeChange(a), std::optional<bool>(false));
  EXPECT_EQ(pacer.KeepAwakeChange(a), std::nullopt);
  a.neverSleep = true;
  EXPECT_EQ(pacer.KeepAwakeChange(a), std::optional<bool>(true));
  EXPECT_EQ(pacer.KeepAwakeChange(a), std::nullopt);
  a.neverSleep = false;
  EXPECT_EQ(pacer.KeepAwakeChange(a), std::optional<bool>(false));
}

}  // namespace
}  // namespace app
