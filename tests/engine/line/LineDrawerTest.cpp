// The line drawer's mesh checked by its numbers: vertex positions, counts, colours, uvs and
// the area the triangles cover.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/line/LineDrawer.h"

namespace engine {
namespace {

// Summed unsigned triangle area: overlapping triangles count twice.
float Area(const LineMesh& m) {
  float a = 0.0f;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vector3& p = m.vertices[m.indices[i]];
    const Vector3& q = m.vertices[m.indices[i + 1]];
    const Vector3& r = m.vertices[m.indices[i + 2]];
    a += 0.5f * std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
  }
  return a;
}

bool HasVertex(const LineMesh& m, float x, float y) {
  for (const Vector3& v : m.vertices)
    if (std::fabs(v.x - x) < 1e-4f && std::fabs(v.y - y) < 1e-4f) return true;
  return false;
}

void ExpectValid(const LineMesh& m) {
  EXPECT_EQ(m.vertices.size(), m.colors.size());
  EXPECT_EQ(m.vertices.size(), m.uvs.size());
  EXPECT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) EXPECT_LT(i, m.vertices.size());
}

TEST(LineDrawer, TwoPointsMakeOneQuad) {
  LineDrawer line;
  line.SetWidth(2.0f);
  const Vector3 pts[] = {{0, 0, 0}, {10, 0, 0}};
  line.SetPositions(pts);
  const LineMesh& m = line.Mesh();
  ExpectValid(m);
  EXPECT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.triangleCount(), 2u);
  EXPECT_TRUE(HasVertex(m, 0, 1));
  EXPECT_TRUE(HasVertex(m, 0, -1));
  EXPECT_TRUE(HasVertex(m, 10, 1));
  EXPECT_TRUE(HasVertex(m, 10, -1));
  EXPECT_NEAR(Area(m), 20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(line.Length(), 10.0f);
}

TEST(LineDrawer, RightAngleMiterMeetsAtTheOuterCorner) {
  // The pair line of the mini-game: across, then up, through the corner (10, 0).
  LineDrawer line;
  line.SetWidth(2.0f);
  line.SetPositionCount(3);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(1, {10, 0, 0});
  line.SetPosition(2, {10, 10, 0});
  const LineMesh& m = line.Mesh();
  ExpectValid(m);
  EXPECT_EQ(m.vertices.size(), 6u);   // one pair per point
  EXPECT_TRUE(HasVertex(m, 11, -1));  // outer corner
  EXPECT_TRUE(HasVertex(m, 9, 1));    // inner corner
  // Two 10-long, 2-wide arms that share the corner square: 11·2 + 9·2... exactly 40.
  EXPECT_NEAR(Area(m), 40.0f, 1e-3f);
}

struct JoinCase {
  LineJoin join;
  size_t vertices;
  float area;
};

TEST(LineDrawer, JoinsOfARightAngle) {
  // Bevel: two full 10×2 arms overlapping on a 1×1 inner square... plus half the outer
  // corner square as the bevel triangle. Round: the outer quarter disc instead.
  const float pi = 3.14159265f;
  const JoinCase cases[] = {
      {LineJoin::Miter, 6, 40.0f},
      {LineJoin::Bevel, 9, 40.0f + 0.5f},
      {LineJoin::Round, 9 + 16, 40.0f + pi / 4.0f},
  };
  for (const auto& c : cases) {
    for (float turn : {10.0f, -10.0f}) {  // left and right turns
      LineDrawer line;
      line.SetWidth(2.0f);
      line.SetJoin(c.join, 4.0f, 16);
      const Vector3 pts[] = {{0, 0, 0}, {10, 0, 0}, {10, turn, 0}};
      line.SetPositions(pts);
      const LineMesh& m = line.Mesh();
      ExpectValid(m);
      EXPECT_EQ(m.vertices.size(), c.vertices) << static_cast<int>(c.join);
      EXPECT_NEAR(Area(m), c.area, 0.02f) << static_cast<int>(c.join) << " turn " << turn;
      // Nothing reaches past the outer corner (11, ∓1).
      for (const Vector3& v : m.vertices) {
        EXPECT_LE(v.x, 11.0f + 1e-4f);
        EXPECT_LE(std::fabs(turn > 0 ? std::min(v.y, 0.0f) : std::max(v.y, 0.0f)), 1.0f + 1e-4f);
      }
    }
  }
}

TEST(LineDrawer, SharpTurnPastTheMiterLimitIsBeveled) {
  LineDrawer line;
  line.SetWidth(2.0f);
  line.SetJoin(LineJoin::Miter, 2.0f);
  const Vector3 pts[] = {{0, 0, 0}, {10, 0, 0}, {0, 1, 0}};  // almost a hairpin
  line.SetPositions(pts);
  const LineMesh& m = line.Mesh();
  ExpectValid(m);
  EXPECT_EQ(m.vertices.size(), 9u);
  for (const Vector3& v : m.vertices) EXPECT_LT(v.x, 12.0f);  // no spike far past the corner
}

TEST(LineDrawer, WidthAndColourRampAlongTheLength) {
  LineDrawer line;
  line.SetWidth(2.0f, 4.0f);
  line.SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
  const Vector3 pts[] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  line.SetPositions(pts);
  const LineMesh& m = line.Mesh();
  ExpectValid(m);
  ASSERT_EQ(m.vertices.size(), 6u);
  EXPECT_TRUE(HasVertex(m, 5, 1.5f));  // half way: width 3
  EXPECT_TRUE(HasVertex(m, 10, 2.0f));
  EXPECT_FLOAT_EQ(m.colors[2].r, 0.5f);
  EXPECT_FLOAT_EQ(m.colors[2].a, 0.5f);
  EXPECT_FLOAT_EQ(m.uvs[2].x, 0.5f);
  EXPECT_FLOAT_EQ(m.uvs[3].y, 1.0f);
  EXPECT_FLOAT_EQ(m.uvs[5].x, 1.0f);
}

TEST(LineDrawer, CapsExtendTheEnds) {
  const Vector3 pts[] = {{0, 0, 0}, {10, 0, 0}};
  LineDrawer square;
  square.SetWidth(2.0f);
  square.SetCap(LineCap::Square);
  square.SetPositions(pts);
  EXPECT_TRUE(HasVertex(square.Mesh(), -1, 1));
  EXPECT_TRUE(HasVertex(square.Mesh(), 11, -1));
  EXPECT_NEAR(Area(square.Mesh()), 24.0f, 1e-3f);

  LineDrawer round;
  round.SetWidth(2.0f);
  round.SetCap(LineCap::Round, 31);  // 32 steps: one vertex straight behind
  round.SetPositions(pts);
  ExpectValid(round.Mesh());
  EXPECT_NEAR(Area(round.Mesh()), 20.0f + 3.14159265f, 0.01f);
  float minX = 0.0f;
  for (const Vector3& v : round.Mesh().vertices) minX = std::min(minX, v.x);
  EXPECT_NEAR(minX, -1.0f, 1e-4f);
}

TEST(LineDrawer, ClosedLoopJoinsItsEnds) {
  LineDrawer line;
  line.SetWidth(2.0f);
  line.SetLoop(true);
  const Vector3 pts[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  line.SetPositions(pts);
  const LineMesh& m = line.Mesh();
  ExpectValid(m);
  EXPECT_EQ(m.triangleCount(), 8u);  // four mitred sides
  // A 12×12 outer square less the 8×8 hole.
  EXPECT_NEAR(Area(m), 144.0f - 64.0f, 1e-3f);
  EXPECT_TRUE(HasVertex(m, -1, -1));
  EXPECT_FLOAT_EQ(line.Length(), 40.0f);
}

TEST(LineDrawer, DegenerateInputGivesAnEmptyMesh) {
  LineDrawer line;
  EXPECT_TRUE(line.Mesh().vertices.empty());
  line.SetPositionCount(1);
  EXPECT_TRUE(line.Mesh().indices.empty());
  const Vector3 same[] = {{1, 1, 0}, {1, 1, 5}, {1, 1, 0}};
  line.SetPositions(same);
  EXPECT_TRUE(line.Mesh().indices.empty());
  const Vector3 bad[] = {{0, 0, 0}, {NAN, 0, 0}, {3, 0, 0}};
  line.SetPositions(bad);
  ExpectValid(line.Mesh());
  EXPECT_EQ(line.Mesh().vertices.size(), 4u);  // the bad point is skipped
  line.SetWidth(0.0f);
  EXPECT_TRUE(line.Mesh().indices.empty());
  line.SetPositionCount(-3);
  EXPECT_EQ(line.positionCount(), 0);
  line.SetPosition(5, {1, 2, 3});  // ignored
  EXPECT_EQ(line.GetPosition(5), Vector3{});
}

TEST(LineDrawer, RepeatedPointsAndZArePreserved) {
  LineDrawer line;
  line.SetWidth(1.0f);
  const Vector3 pts[] = {{0, 0, 2}, {0, 0, 2}, {4, 0, 3}, {4, 0, 3}};
  line.SetPositions(pts);
  const LineMesh& m = line.Mesh();
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(m.vertices[0].z, 2.0f);
  EXPECT_FLOAT_EQ(m.vertices[3].z, 3.0f);
}

}  // namespace
}  // namespace engine
