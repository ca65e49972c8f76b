// The line renderer in a scene: its mesh reaches the draw list through the camera, in world
// or local space, tinted by its material.
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/line/LineRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {
namespace {

class LineRendererTest : public ::testing::Test {
 protected:
  const render::MeshCommand* Draw(LineRenderer* line) {
    list.Clear();
    line->DrawTo(list, *camera, 1920.0f);
    if (list.Size() != 1) return nullptr;
    return std::get_if<render::MeshCommand>(&list.Commands()[0]);
  }
  LogCapture log;
  World world;
  Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
  render::DrawList list;
};

TEST_F(LineRendererTest, DrawsThePairLineThroughTheCamera) {
  auto* line = world.CreateObject("NCellLine")->AddComponent<LineRenderer>();
  line->startWidth = line->endWidth = 0.1f;
  line->ApplySettings();
  const Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  line->SetPositionCount(3);
  line->SetPositions(pts);
  const render::MeshCommand* m = Draw(line);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->positions.size(), 6u);
  EXPECT_EQ(m->indices.size(), 12u);
  EXPECT_EQ(m->mode, render::DrawMode::SpriteTransparent);
  // The top arm is drawn above the start on screen (screen y grows downwards).
  EXPECT_LT(m->positions[4].y, m->positions[0].y);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  Object* o = world.CreateObject("Local");
  o->SetPosition({1, 0, 0});
  auto* local = o->AddComponent<LineRenderer>();
  local->useWorldSpace = false;
  local->ApplySettings();
  const Vector3 lp[] = {{0, 0, 0}, {1, 0, 0}};
  local->SetPositions(lp);
  auto* world_line = world.CreateObject("World")->AddComponent<LineRenderer>();
  const Vector3 wp[] = {{1, 0, 0}, {2, 0, 0}};
  world_line->SetPositions(wp);
  const render::MeshCommand a = *Draw(local);
  const render::MeshCommand b = *Draw(world_line);
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (size_t i = 0; i < a.positions.size(); ++i) {
    EXPECT_NEAR(a.positions[i].x, b.positions[i].x, 1e-3f);
    EXPECT_NEAR(a.positions[i].y, b.positions[i].y, 1e-3f);
  }
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
  auto* line = world.CreateObject("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(1);
  list.Clear();
  line->DrawTo(list, *camera, 1920.0f);
  EXPECT_TRUE(list.Empty());
}

TEST_F(LineRendererTest, RoundedSettingsFromFields) {
  auto* line = world.CreateObject("Line")->AddComponent<LineRenderer>();
  line->numCornerVertices = 4;
  line->numCapVertices = 4;
  line->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(1, 0, 0, 0);
  line->ApplySettings();
  EXPECT_EQ(line->positionCount(), 3);
  const LineMesh& mesh = line->line().Mesh();
  // End pairs (2 + 2), the corner's two pairs, centre and 4 arc vertices (9), and two caps of
  // a centre and 4 arc vertices each (5 + 5).
  EXPECT_EQ(mesh.vertices.size(), 4u + 9u + 10u);
  EXPECT_FLOAT_EQ(mesh.colors.back().a, 0.0f);
  EXPECT_NE(ComponentRegistry::Instance().Find("LineRenderer"), nullptr);
}

}  // namespace
}  // namespace engine
