// The dark layer with a hole.
#include "ui/mask/DarkHole.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/SpriteRenderer.h"
#include "ui/mask/HoleGeometry.h"

namespace Game {

namespace {

// A frame around the hole from the outer (0..3) and hole (4..7) vertices, for an object that
// comes without its mesh.
engine::ui::MeshPtr DefaultMesh() {
  // The triangles use only the first eight vertices, but twelve are made because Setup reads and
  // Assign writes that many.
  auto m = std::make_shared<engine::ui::Mesh>();
  m->name = "DarkHole";
  m->vertices.resize(12);
  // Outer: 0 TR, 1 TL, 2 BR, 3 BL. Hole: 4 TR, 5 TL, 6 BL, 7 BR.
  m->triangles = {1, 0, 4, 4, 5, 1,   // top
                  0, 2, 7, 7, 4, 0,   // right
                  2, 3, 6, 6, 7, 2,   // bottom
                  3, 1, 5, 5, 6, 3};  // left
  return m;
}

}  // namespace

void DarkHole::Awake() {
  // A later instance replaces an earlier one.
  ins_ = this;
}

void DarkHole::Start() {
  Setup();
}

// Runs at Start and again on each Set, so a moved camera or a rescaled parent is taken into
// account before the hole is placed. Returns false without a camera, leaving everything as it was.
bool DarkHole::Setup() {
  engine::Camera* c = cam.Get();
  if (c == nullptr) {
    engine::LogError("camera is null ,darkhole will be disable!");
    return false;
  }
  auto* filter = object().GetOrAddComponent<engine::ui::MeshFilter>();
  // A mesh with fewer than 12 vertices is replaced, since the copy into verts below reads 12.
  if (!filter->mesh || filter->mesh->vertexCount() < 12) filter->mesh = DefaultMesh();
  mesh = filter->mesh;
  // One unit beyond the near plane, so the layer is not clipped away.
  const float depth = c->nearClipPlane + 1;
  object().SetLocalPosition({0, 0, depth});
  // A local scale that makes the world scale 1.
  const engine::Object* parent = object().parent();
  // A parent scale of 2 gives a local scale of 0.5; an axis scaled to 0 gets 1 instead of a
  // division by zero.
  const engine::Vector3 ps = parent ? parent->lossyScale() : engine::Vector3{1, 1, 1};
  object().SetLocalScale(
      {ps.x != 0 ? 1 / ps.x : 1, ps.y != 0 ? 1 / ps.y : 1, ps.z != 0 ? 1 / ps.z : 1});
  const engine::Vector3 origin = object().position();
  // The order is bottom-left, top-left, top-right, bottom-right, which the assignments to verts
  // below turn into the mesh's own order.
  const engine::Vector3 viewport[4] = {{0, 0, depth}, {0, 1, depth}, {1, 1, depth}, {1, 0, depth}};
  std::array<engine::Vector3, 4> corners;
  for (int i = 0; i < 4; ++i) {
    corners[i] = c->ViewportToWorldPoint(viewport[i]) - origin;
    corners[i].z = 0;
  }
  cornerScreen = {engine::Vector3::Distance(corners[1], corners[2]),
                  engine::Vector3::Distance(corners[0], corners[1])};
  // Pixels per world unit: 1920 pixels over 19.2 units give 100. A view without width gives 0,
  // which HoleOf reads as 1.
  screenRate = cornerScreen.x > 0 ? c->pixelRect().width / cornerScreen.x : 0;
  // Copies the hole's vertices too, so the last hole survives a new Setup.
  for (int i = 0; i < 12; ++i) verts[i] = mesh->vertices[i];
  verts[0] = corners[2];
  verts[1] = corners[1];
  verts[2] = corners[3];
  verts[3] = corners[0];
  Assign();
  return true;
}

void DarkHole::Assign() {
  mesh->vertices.assign(verts.begin(), verts.end());
  mesh->colors.assign(12, engine::Color(1, 1, 1, Alpha));
}

void DarkHole::Set(const engine::Rect& screenRect) {
  if (!Setup()) return;
  engine::Camera* c = cam.Get();
  const engine::Rect hole =
      mask::HoleOf(*c, screenRect, c->nearClipPlane + 1, cornerScreen, screenRate);
  rect = mask::Clamp(hole, {verts[3], verts[1], verts[0], verts[2]});
  const auto h = mask::Corners(rect);  // bottom-left, top-left, top-right, bottom-right
  // Vertices 8..11 repeat the hole's corners 4..7 and must move with them.
  verts[4] = verts[8] = h[2];
  verts[5] = verts[9] = h[1];
  verts[6] = verts[10] = h[0];
  verts[7] = verts[11] = h[3];
  Assign();
}

void DarkHole::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
  engine::Camera* c = cam.Get();
  if (c == nullptr) {
    engine::LogError("camera is null ,darkhole will be disable!");
    return;
  }
  const engine::Vector3 p = c->WorldToScreenPoint(worldPos);
  // wh is in pixels and the point is the centre: a point at (400, 300) with size 100 x 50 starts
  // at (350, 275).
  Set({p.x - wh.x * 0.5f, p.y - wh.y * 0.5f, wh.x, wh.y});
}

}  // namespace Game

ENGINE_COMPONENT(Game::DarkHole, "DarkHole")
    .field("Alpha", &Game::DarkHole::Alpha)
    .field("cam", &Game::DarkHole::cam);
