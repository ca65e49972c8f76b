/*
 * Checks small value types and number helpers: a triplet usable as a hash key, a pair without
 * equality, cached integer texts, a float range, and interpolation of numbers, vectors and
 * rotations. The interpolation keeps no state of its own: the caller owns a timer that each call
 * advances, so one timer must be passed again for the whole movement.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/core/Random.h"
#include "foundation/common/FastIntToString.h"
#include "foundation/common/MathUtility.h"
#include "foundation/common/Pair.h"
#include "foundation/common/RangeFloat.h"
#include "foundation/common/Triplet.h"

TEST(Triplet, ComparesAndHashesByComponents) {
  std::unordered_map<Triplet<int, int, int>, int> cells;
  cells[{1, 2, 3}] = 7;
  EXPECT_EQ(cells.count(Triplet<int, int, int>(1, 2, 3)), 1u);
  EXPECT_EQ(cells.at({1, 2, 3}), 7);
  EXPECT_EQ(cells.count({3, 2, 1}), 0u);
  EXPECT_TRUE((Triplet<int, int, int>(1, 2, 3) != Triplet<int, int, int>(1, 2, 4)));
  Triplet<int, int, int> copy = {1, 2, 3};
  Triplet<int, int, int> other = copy;
  other.one = 9;  // a value: the copy is unchanged
  EXPECT_EQ(copy.one, 1);
  EXPECT_EQ(other.one, 9);
}

TEST(Pair, IsARecordWithoutEqualityOfItsOwn) {
  auto a = std::make_shared<Pair<std::string, int>>("tile", 3);
  auto b = std::make_shared<Pair<std::string, int>>("tile", 3);
  // This compares the two shared pointers and not the fields they point to.
  EXPECT_NE(a, b);  // identity: equal fields, different records
  a->right -= 1;
  EXPECT_EQ(a->right, 2);
  // With a single type argument both sides have that type.
  Pair<int> same(1, 2);
  EXPECT_EQ(same.left + same.right, 3);
}

TEST(FastIntToString, CachesSmallIntegers) {
  // The cache covers -100 to 100 with both ends included; the numbers just outside are tried in
  // the next loop.
  for (int i : {-100, -1, 0, 7, 100}) {
    ASSERT_NE(FastIntToString::Cached(i), nullptr) << i;
    EXPECT_EQ(FastIntToString::Cached(i), FastIntToString::Cached(i));  // shared
    EXPECT_EQ(FastIntToString::ToStringFast(i), std::to_string(i));
  }
  for (int i : {-101, 101, 2147483647}) {
    EXPECT_EQ(FastIntToString::Cached(i), nullptr) << i;
    // A number outside the cache is still converted, only without a shared text.
    EXPECT_EQ(FastIntToString::ToStringFast(i), std::to_string(i));
  }
}

TEST(RangeFloat, IncludesMinExcludesMaxAndDrawsInside) {
  TeskUtility::RangeFloat r(1, 2);
  EXPECT_TRUE(r.InsideRange(1));
  EXPECT_TRUE(r.InsideRange(1.5f));
  EXPECT_FALSE(r.InsideRange(2));
  EXPECT_FALSE(r.InsideRange(0.99f));
  engine::Random random(7);
  for (int i = 0; i < 100; ++i) {
    const float v = r.Random(random);
    EXPECT_GE(v, 1);
    // The upper end is allowed here, although InsideRange rejects 2 itself.
    EXPECT_LE(v, 2);
  }
}

TEST(MathUtility, UniformLerpAdvancesWithTheFrameAndEndsExactlyOnTarget) {
  using TeskUtility::MathUtility;
  float timer = 0;
  // The call adds the frame's 0.25 s to the timer first and interpolates afterwards, so the first
  // call already gives a quarter of the way, 2.5, and the second one half, 5.
  EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(timer, 0.25f);
  EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 1.0f, 0.25f), 5.0f);
  // The comparison is exact on purpose: computing from + (to - from) * 1 in floats need not give
  // the target itself, so the end has to return `to`.
  EXPECT_EQ(MathUtility::UniformLerp(0.1f, 0.7f, timer, 1.0f, 0.5f), 0.7f);
  EXPECT_EQ(MathUtility::UniformLerp(0.1f, 0.7f, timer, 1.0f, 0.5f), 0.7f);  // past: still `to`
  float t0 = 0;
  EXPECT_EQ(MathUtility::UniformLerp(1.0f, 2.0f, t0, 0.0f, 0.0f), 2.0f);  // no duration: at once

  float tv = 0;
  const engine::Vector3 v =
      MathUtility::UniformLerp(engine::Vector3{0, 0, 0}, engine::Vector3{2, 4, 6}, tv, 2, 1);
  // One second of two is half the way, applied to each component.
  EXPECT_EQ(v, (engine::Vector3{1, 2, 3}));

  float tq = 0;
  const engine::Quaternion a = engine::Quaternion::identity();
  const engine::Quaternion b = engine::Quaternion::Euler(0, 90, 0);
  const engine::Quaternion half = MathUtility::UniformLerp(a, b, tq, 1, 0.5f);
  // The squared length must be 1, since a quaternion that is not normalised is no pure rotation.
  EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1.0f, 1e-5f);
  EXPECT_NEAR(engine::Quaternion::Angle(a, half), 45.0f, 0.5f);
  // -b is the same rotation: the interpolation takes the shorter way and stays normalised.
  float tn = 0;
  const engine::Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_NEAR(engine::Quaternion::Angle(a, MathUtility::UniformLerp(a, negB, tn, 1, 0.5f)), 45.0f,
              0.5f);
}

TEST(MathUtility, MoveTowardsAngleTakesTheShorterWay) {
  using TeskUtility::MathUtility;
  EXPECT_FLOAT_EQ(MathUtility::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The short way from 350 to 10 is 20 degrees upwards. A step of 30 would overshoot, so the
  // target is returned as given, 10 and not 370.
  EXPECT_FLOAT_EQ(MathUtility::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(MathUtility::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(MathUtility::MoveTowardsAngle(0.0f, 90.0f, 45.0f), 45.0f);
  const engine::Vector3 r = MathUtility::MoveTowardsAngle({0, 350, 180}, {90, 10, 180}, 10);
  // Each axis moves on its own: x goes from 0 to 10, z is already there, and y goes from 350 to
  // 360, which is not wrapped to 0.
  EXPECT_EQ(r, (engine::Vector3{10, 360, 180}));
}
