// Canvases: sorting, screen mapping and fitting to the screen.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"

namespace engine::ui {

// Works out how a canvas is sorted, mapped to the screen and fitted to it, mostly by asking the
// enabled canvases above it. Of finds the nearest one, and the root, order and layer lookups climb
// through it. Screen mapping depends on the root's render mode and camera; without a camera, world
// units count as pixels. FitToScreen gives the canvas a size and scale that agree with that
// mapping.
void Canvas::Awake() {
  object().GetOrAddComponent<RectTransform>();
}

namespace {
Canvas* ParentCanvas(const Canvas& c) {
  Object* p = c.object().parent();
  return p ? Canvas::Of(*p) : nullptr;
}
}  // namespace

Canvas* Canvas::Of(const Object& o) {
  // The search includes the object itself. Disabled canvases are passed over, so what lies below
  // one belongs to the next enabled canvas further up.
  for (const Object* p = &o; p; p = p->parent())
    for (size_t i = 0; i < p->componentCount(); ++i)
      if (auto* c = dynamic_cast<Canvas*>(p->GetComponentAt(i)); c && c->enabled()) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return const_cast<Canvas*>(c);
}

int Canvas::sortingLayerID() const {
  return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

int Canvas::renderOrder() const {
  // An override ends the climb. Otherwise the parent decides: a child with order 9 under a root
  // with order 5 reports 5, and its own number is ignored.
  if (overrideSorting) return sortingOrder;
  Canvas* p = ParentCanvas(*this);
  return p ? p->renderOrder() : sortingOrder;
}

int Canvas::renderLayer() const {
  if (overrideSorting) return sortingLayerID();
  Canvas* p = ParentCanvas(*this);
  return p ? p->renderLayer() : sortingLayerID();
}

Camera* Canvas::renderCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      // May be null when no camera is assigned; the mapping functions then behave as in overlay
      // mode.
      return root->worldCamera.Get();
    case RenderMode::WorldSpace:
      if (Camera* c = root->worldCamera.Get()) return c;
      return root->world().mainCamera();
  }
  return nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 p) const {
  if (Camera* cam = renderCamera()) {
    Vector3 s = cam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  return {p.x, p.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 s) const {
  if (Camera* cam = renderCamera()) {
    // The point of the canvas plane under the screen point (orthographic: straight along z).
    float distance = 0;
    // Turns the offset from camera to root canvas into camera space. Its z is the depth that
    // ScreenToWorldPoint needs to return a point at the canvas rather than at the camera.
    Vector3 local = cam->object().InverseTransformDirection(rootCanvas()->object().position() -
                                                            cam->object().position());
    distance = local.z;
    return cam->ScreenToWorldPoint({s.x, s.y, distance});
  }
  return {s.x, s.y, 0};
}

float Canvas::PixelScale() const {
  // Measures one local unit along x on the screen: an overlay canvas with scale 2 and no rotation
  // gives 2.
  Vector2 a = WorldToScreen(object().TransformPoint({0, 0, 0}));
  Vector2 b = WorldToScreen(object().TransformPoint({1, 0, 0}));
  return Vector2::Distance(a, b);
}

void Canvas::FitToScreen(float w, float h) {
  if (renderMode == RenderMode::WorldSpace) return;  // laid out like any rectangle
  auto* rt = object().GetOrAddComponent<RectTransform>();
  float s = scaleFactor > 0 ? scaleFactor : 1;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale must cover the screen: width 1920 with s = 2 gives 960 units, each drawn 2
  // pixels wide.
  rt->SetSizeDelta({w / s, h / s});
  Object& o = object();
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (cam) {
    Object& co = cam->object();
    Vector3 pos = co.position() + co.TransformDirection({0, 0, planeDistance});
    float pixelH = cam->pixelRect().height;
    // The orthographic size is half the view's height, so 2 * size / pixelH is world units per
    // pixel. Size 5, 1000 pixels and s = 2 give 0.02; the canvas is then 500 units high and 500 *
    // 0.02 = 10 fills the view.
    float unit = pixelH > 0 ? s * 2 * cam->orthographicSize / pixelH : s;
    // Position, rotation and scale are written only when they differ, so a repeated fit avoids
    // needless changes.
    if (o.position() != pos) o.SetPosition(pos);
    if (o.rotation() != co.rotation()) o.SetRotation(co.rotation());
    if (o.localScale() != Vector3{unit, unit, unit}) o.SetLocalScale({unit, unit, unit});
  } else {
    // The pivot is the centre, so a 1920 by 1080 screen puts it at (960, 540) and the lower left
    // corner at the origin.
    Vector3 pos{w / 2, h / 2, 0};
    if (o.localPosition() != pos) o.SetLocalPosition(pos);
    if (o.localRotation() != Quaternion::identity()) o.SetLocalRotation(Quaternion::identity());
    if (o.localScale() != Vector3{s, s, 1}) o.SetLocalScale({s, s, 1});
  }
}

}  // namespace engine::ui
