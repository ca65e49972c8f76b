// Texture wrap: meshes with coordinates beyond 0..1 are cut so that the picture repeats.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UvWrap.h"

namespace engine::render {
namespace {

// Twice the signed area of the triangles in position space, summed.
double Area(const MeshCommand& m) {
  double a = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Point p = m.positions[m.indices[t]], q = m.positions[m.indices[t + 1]],
                r = m.positions[m.indices[t + 2]];
    a += (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
  }
  return a;
}

MeshCommand Quad(Point uvMin, Point uvMax) {
  MeshCommand m;
  m.positions = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  m.uvs = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  m.indices = {0, 1, 2, 0, 2, 3};
  m.texture = 1;
  return m;
}

TEST(UvWrap, InsideNeedsNothing) {
  EXPECT_FALSE(NeedsUvWrap(Quad({0, 0}, {1, 1})));
  EXPECT_TRUE(NeedsUvWrap(Quad({0.5f, 0}, {1.5f, 1})));
}

TEST(UvWrap, AnOffsetQuadIsCutAtTheSeamAndKeepsItsArea) {
  const MeshCommand in = Quad({0.25f, 0}, {1.25f, 1});  // scrolled a quarter to the right
  const MeshCommand out = WrapUvs(in);
  EXPECT_FALSE(NeedsUvWrap(out));
  EXPECT_NEAR(Area(out), Area(in), 1e-3);
  // Every vertex on the seam (x = 75) meets u = 1 from the left piece and u = 0 from the right.
  bool left = false, right = false;
  for (size_t i = 0; i < out.positions.size(); ++i) {
    if (std::abs(out.positions[i].x - 75) > 1e-3f) continue;
    if (std::abs(out.uvs[i].x - 1) < 1e-5f) left = true;
    if (std::abs(out.uvs[i].x) < 1e-5f) right = true;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  // Texture coordinates still follow position: u = (x / 100 + 0.25) mod 1.
  for (size_t i = 0; i < out.positions.size(); ++i) {
    const float expected = std::fmod(out.positions[i].x / 100 + 0.25f, 1.0f);
    const float u = out.uvs[i].x;
    EXPECT_TRUE(std::abs(u - expected) < 1e-4f || (expected < 1e-4f && u > 1 - 1e-4f)) << i;
  }
}

TEST(UvWrap, AShiftedWholeCellOnlyMoves) {
  const MeshCommand out = WrapUvs(Quad({3, -2}, {4, -1}));
  EXPECT_EQ(out.positions.size(), 6u);  // two triangles, not cut
  EXPECT_EQ(out.uvs[0], (Point{0, 0}));
  EXPECT_EQ(out.uvs[2], (Point{1, 1}));
}

TEST(UvWrap, TilingRepeatsEveryCellAndHugeTilingsAreDropped) {
  const MeshCommand tiled = WrapUvs(Quad({0, 0}, {3, 2}));
  EXPECT_FALSE(NeedsUvWrap(tiled));
  EXPECT_NEAR(Area(tiled), 2 * 100.0 * 100.0, 1e-2);
  int dropped = 0;
  const MeshCommand huge = WrapUvs(Quad({0, 0}, {1e6f, 1e6f}), 4096, &dropped);
  EXPECT_EQ(dropped, 2);
  EXPECT_TRUE(huge.indices.empty());
  const MeshCommand bad = WrapUvs(Quad({0, 0}, {NAN, 1}), 4096, &dropped);
  EXPECT_EQ(dropped, 2);
}

TEST(UvWrap, ColoursAreInterpolatedAlongTheCut) {
  MeshCommand m = Quad({0.5f, 0}, {1.5f, 1});
  m.colors = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}};
  const MeshCommand out = WrapUvs(m);
  for (size_t i = 0; i < out.positions.size(); ++i)
    EXPECT_NEAR(out.colors[i].r, out.positions[i].x / 100, 1e-4f);
}

}  // namespace
}  // namespace engine::render
