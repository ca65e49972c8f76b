// The frame mask with a hole.
#include "ui/mask/QuadMask.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIFieldTraits.h"
#include "ui/mask/HoleGeometry.h"

namespace QPlugin {

engine::Vector2 QuadMask::screenSize(const engine::Camera& cam) {
  const engine::Screen& screen = cam.world().screen();
  return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

// The result refers to mSides, which the next call overwrites, so copy it to keep it. The order is
// bottom-left, top-left, top-right, bottom-right, in world space or, with relativeTo, in that
// object's space. Without a camera all four are zero.
const std::array<engine::Vector3, 4>& QuadMask::GetWorldCorners(const engine::Camera* cam,
                                                                float depth,
                                                                const engine::Object* relativeTo) {
  mSides = {};
  if (cam == nullptr) return mSides;
  const engine::Vector2 screen = screenSize(*cam);
  const float s = cam->orthographicSize;
  // Width over height of the camera's part of the screen; a zero height gives 0 rather than a
  // division by zero.
  const float k =
      (screen.y > 0 ? screen.x / screen.y : 0) *
      (cam->viewportRect.height > 0 ? cam->viewportRect.width / cam->viewportRect.height : 0);
  // orthographicSize is half the view's height: with s = 5 and k = 1.6 the corners lie at x = -8
  // and 8, y = -5 and 5.
  const engine::Vector3 local[4] = {
      {-s * k, -s, depth}, {-s * k, s, depth}, {s * k, s, depth}, {s * k, -s, depth}};
  const engine::Object& c = cam->object();
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 world = c.rotation() * local[i] + c.position();
    mSides[i] = relativeTo ? relativeTo->InverseTransformPoint(world) : world;
  }
  return mSides;
}

void QuadMask::Start() {
  if (!Camera) Camera = GetComponent<engine::Camera>();
  engine::Camera* cam = Camera.Get();
  if (cam == nullptr) {
    engine::LogError("camera not found");
    return;
  }
  const float nearPlane = cam->nearClipPlane;
  // Must come before the origin is read, because the vertices are offsets from this position.
  if (UseCameraZ) object().SetLocalPosition({0, 0, nearPlane});
  std::array<engine::Vector3, 4> corners = GetWorldCorners(cam, nearPlane, nullptr);
  const engine::Vector3 origin = object().position();
  for (auto& c : corners) {
    c = c - origin;
    c.z = 0;
  }
  cornerScreen = {engine::Vector3::Distance(corners[1], corners[2]),
                  engine::Vector3::Distance(corners[0], corners[1])};
  screenRate = cornerScreen.x > 0 ? cam->pixelRect().width / cornerScreen.x : 0;
  // The hole starts as large as the view itself, until Set gives it a size.
  for (int i = 0; i < 4; ++i) verts[i] = verts[i + 4] = corners[i];
  mesh = std::make_shared<engine::ui::Mesh>();
  mesh->name = "QuadMask";
  mesh->vertices.assign(verts.begin(), verts.end());
  // The triangles are set once; Set moves only the vertices.
  mesh->triangles.assign(kTriangles.begin(), kTriangles.end());
  object().GetOrAddComponent<engine::ui::MeshFilter>()->mesh = mesh;
  object().GetOrAddComponent<engine::ui::MeshRenderer>()->SetSharedMaterial(Material);
  // Stays false when no camera was found, and Set then refuses to work.
  built_ = true;
}

void QuadMask::Set(const engine::Rect& screenRect) {
  engine::Camera* cam = Camera.Get();
  if (!built_ || cam == nullptr || !mesh) {
    engine::LogError("[UI] QuadMask.Set before the mask was built");
    return;
  }
  // Uses the view size and pixel rate measured in Start, so a later change of the camera's size or
  // the screen does not reach the outer corners.
  const engine::Rect hole =
      mask::HoleOf(*cam, screenRect, cam->nearClipPlane, cornerScreen, screenRate);
  rect = mask::Clamp(hole, {verts[0], verts[1], verts[2], verts[3]});
  const auto inner = mask::Corners(rect);
  // The outer corners 0..3 stay; only the hole's 4..7 are replaced, in the same corner order.
  for (int i = 0; i < 4; ++i) verts[i + 4] = inner[i];
  mesh->vertices.assign(verts.begin(), verts.end());
}

void QuadMask::SetByWorld(engine::Vector3 worldPos, engine::Vector2 wh) {
  engine::Camera* cam = Camera.Get();
  if (cam == nullptr) return;
  const engine::Vector3 p = cam->WorldToScreenPoint(worldPos);
  // The size is in pixels around the point, so half of it is taken off to reach the bottom-left
  // corner.
  Set({p.x - wh.x * 0.5f, p.y - wh.y * 0.5f, wh.x, wh.y});
}

}  // namespace QPlugin

ENGINE_COMPONENT(QPlugin::QuadMask, "QuadMask")
    .field("Camera", &QPlugin::QuadMask::Camera)
    .field("Material", &QPlugin::QuadMask::Material)
    .field("UseCameraZ", &QPlugin::QuadMask::UseCameraZ);
