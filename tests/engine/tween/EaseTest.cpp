// The easing functions: their ids, end points, known values, overshoots, symmetry and clamping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Checks the easing curves as plain functions, with no clock or tween involved. Each test hands
// EvaluateEase a curve and a progress t and compares the factor that comes back. The enum numbers
// are pinned first because the later loops cast integers to Ease: 0 is Unset, 1 is Linear, and
// after it each family takes three numbers in the order in, out, in-out.
TEST(Ease, NumbersAreFixed) {
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::InSine), 2);
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
  EXPECT_EQ(static_cast<int>(Ease::OutCubic), 9);
  EXPECT_EQ(static_cast<int>(Ease::InOutQuint), 16);
  EXPECT_EQ(static_cast<int>(Ease::OutElastic), 24);
  EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
  EXPECT_EQ(EaseFromNumber(0), Ease::Unset);
  EXPECT_FALSE(EaseFromNumber(32).has_value());
  EXPECT_FALSE(EaseFromNumber(-1).has_value());
}

// The casts rely on 1 to 31 being without gaps, so a new ease has to raise the bound too. The
// sample at 0.37 catches a NaN or infinity between the exact end points.
TEST(Ease, EveryEaseRunsFromZeroToOne) {
  for (int n = 1; n <= 31; ++n) {
    const Ease e = static_cast<Ease>(n);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f) << n;
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f) << n;
    EXPECT_TRUE(std::isfinite(EvaluateEase(e, 0.37f))) << n;
  }
}

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownValues) {
  // In-out curves are sampled on both sides of the middle, where their formula changes: InOutQuad
  // gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 * 0.25^2 = 0.875 at 0.75.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
      {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(Ease, BackAndElasticOvershoot) {
  // Out-back swings past the end before settling; its peak is about 1.1 with the default.
  float peak = 0.0f;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 100.0f));
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
  // A bigger overshoot swings further.
  EaseParams strong;
  strong.overshoot = 3.0f;
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f, strong), EvaluateEase(Ease::OutBack, 0.6f));
}

TEST(Ease, OutIsMirroredIn) {
  // Family 0 is the sine pair, 2 and 3; family 9 is the last pair, 29 and 30.
  for (int family = 0; family < 10; ++family) {
    const Ease in = static_cast<Ease>(2 + family * 3);
    const Ease out = static_cast<Ease>(3 + family * 3);
    for (float t : {0.1f, 0.3f, 0.7f}) {
      EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f) << family;
    }
  }
}

TEST(Ease, OutOfRangeIsClampedAndUnknownIsLinear) {
  // OutBack itself rises above 1, so the clamp has to act on t and not on the result.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(99), 0.3f), 0.3f);
}

}  // namespace
}  // namespace engine
