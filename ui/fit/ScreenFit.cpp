// The screen fit. Arithmetic is single precision throughout, as the fitting table expects.
#include "ui/fit/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"

namespace UI {

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransform;

// Works out one scale from screen pixels to canvas units and sizes the game area, bars and safe
// area with it. Update polls Check until the setup is usable, runs the first Resize and sets
// `fited`; from then on OnEnable and dimension changes may call Resize again. `lastSize` turns a
// call with an unchanged screen size into a no-op. Within Resize the order matters: the game area
// gets its size first, because the safe area is then cut to its rectangle.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string RectText(const Rect& r) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)",
                static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                static_cast<double>(r.height));
  return buf;
}

void SetSize(RectTransform& rect, Vector2 size) {
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

// Resize hides all four bars beforehand, so a bar is visible only if the current fit passed
// through here.
void ShowBar(const engine::Ref<RectTransform>& edge, RectTransform::Axis axis, float size) {
  if (RectTransform* r = edge.Get()) {
    r->SetSizeWithCurrentAnchors(axis, size);
    r->object().SetActive(true);
  }
}

}  // namespace

Vector2 ScreenFit::GetMainGameViewSize() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return {0, 0};
  return {static_cast<float>(world->screen().width()),
          static_cast<float>(world->screen().height())};
}

Vector2 ScreenFit::ViewSize() const {
  const engine::Screen& screen = world().screen();
  return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

void ScreenFit::Awake() {
  ins_ = this;
}

void ScreenFit::OnEnable() {
  // The refit waits a frame and happens only if a first fit was made; before that, Update is in
  // charge.
  if (isActiveAndEnabled()) StartTask(ResizeNextFrame());
}

engine::Task ScreenFit::ResizeNextFrame() {
  co_await engine::NextFrame();
  if (fited) Resize();
}

void ScreenFit::Update() {
  if (fited) return;
  if (Check()) {
    Resize();
    // Set after Resize, so dimension changes reported during the first fit are ignored.
    fited = true;
  }
}

void ScreenFit::OnDestroy() {
  // A newer instance may have taken over `ins_`; destroying an older one must not clear it.
  if (ins_.Get() == this) ins_.Reset();
}

void ScreenFit::OnRectTransformDimensionsChange() {
  if (fited) Resize();
}

// Returning false is no final failure: Update asks again next frame, so references filled in late
// are picked up. With the default limits the ratios are 2436 / 1125 = 2.165 and 4 / 3 = 1.333,
// which pass the order test.
bool ScreenFit::Check() {
  if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
  if (!Canvas->GetComponent<engine::ui::CanvasScaler>()) return false;
  if (Tall.y / Tall.x < Wide.y / Wide.x) {
    engine::LogError("ScreenFit: Tall rate < Wide rate!");
    return false;
  }
  // A screen without a size yet (a window still opening) would divide by zero.
  const engine::Screen& screen = world().screen();
  if (screen.width() <= 0 || screen.height() <= 0) return false;
  // A NaN width would slip through the `<= 0` test in Resize, since comparisons with NaN are
  // false.
  return !std::isnan(screen.safeArea().width);
}

void ScreenFit::Resize() {
  const Vector2 size = ViewSize();
  const float w = size.x, h = size.y;
  if (w <= 0 || h <= 0) return;  // keep the last fit while the screen has no size
  // Also ends any recursion, should the resizing below report a dimension change back to this
  // component.
  if (size == lastSize) return;
  lastSize = size;
  engine::LogInfo("ScreenFit: " + Number(w) + " x " + Number(h));

  auto* scaler = Canvas ? Canvas->GetComponent<engine::ui::CanvasScaler>() : nullptr;
  if (!scaler || !GameArea) return;
  const float refW = scaler->referenceResolution.x, refH = scaler->referenceResolution.y;
  // The branches below show only the pair they need; bars from an earlier fit with another aspect
  // would otherwise stay.
  for (auto* edge : {&LeftEdge, &RightEdge, &TopEdge, &BottomEdge})
    if (RectTransform* r = edge->Get()) r->object().SetActive(false);

  const float tall = Tall.y / Tall.x, wide = Wide.y / Wide.x;
  const float a = h / w;
  float scale;
  Vector2 game;
  if (a > refH / refW) {  // taller than the reference
    // Width fills the reference and height runs over. With a 1000 x 2000 reference and a 1000 x
    // 2500 screen, the ratio 2.5 exceeds 2.165: the game area becomes 1000 x 2165.33 and each bar
    // ceil(167.33) = 168.
    scale = refW / w;
    const Vector2 v{w * scale, h * scale};
    if (a >= tall) {
      // Rounded up so that the two bars together are never smaller than the leftover space.
      const float bar = std::ceil((v.y - tall * v.x) * 0.5f);
      ShowBar(TopEdge, RectTransform::Axis::Vertical, bar);
      ShowBar(BottomEdge, RectTransform::Axis::Vertical, bar);
      game = {v.x, tall * v.x};
    } else {
      game = v;
    }
  } else {
    // Height fills the reference and width runs over. With the same reference and a 2000 x 2000
    // screen, the ratio 1 is below 1.333: the game area becomes 1500 x 2000 with 250 on each side.
    scale = refH / h;
    const Vector2 v{w * scale, refH};
    if (a < wide) {
      const float bar = std::ceil((v.x - v.y / wide) * 0.5f);
      ShowBar(LeftEdge, RectTransform::Axis::Horizontal, bar);
      ShowBar(RightEdge, RectTransform::Axis::Horizontal, bar);
      game = {v.y / wide, v.y};
    } else {
      game = v;
    }
  }
  SetSize(*GameArea, game);

  RectTransform* safeArea = SafeArea.Get();
  if (safeArea == nullptr) return;
  Rect safe = GetSafeAreaRect(scale, GameArea->rect());
  if (safe.width <= 0 || safe.height <= 0) {
    // An empty or misplaced safe area from the device would shrink the content to nothing
    // (and divide zero by zero): the content takes the whole game area instead.
    engine::LogWarning("ScreenFit: empty safe area, using the game area");
    safe = GameArea->rect();
  }
  safeArea->SetAnchoredPosition(safe.center());
  if (safe.width < refW || safe.height < refH) {
    // The smaller ratio becomes the scale and the other side is enlarged to make up for it. For a
    // 900 x 2000 safe rectangle and a 1000 x 2000 reference, the scale is 0.9 and the size 1000 x
    // 2222.2, which covers 900 x 2000 once scaled.
    const float sx = safe.width / refW, sy = safe.height / refH;
    if (sx < sy) {
      safeArea->object().SetLocalScale({sx, sx, 1});
      SetSize(*safeArea, {refW, safe.height / sx});
    } else {
      safeArea->object().SetLocalScale({sy, sy, 1});
      SetSize(*safeArea, {safe.width / sy, refH});
    }
  } else {
    // Written even though it is the neutral scale, because an earlier fit may have left a smaller
    // one.
    safeArea->object().SetLocalScale({1, 1, 1});
    SetSize(*safeArea, safe.size());
  }
}

Rect ScreenFit::GetSafeAreaRect(float scale, const Rect& gameRect) {
  const Vector2 size = ViewSize();
  Rect s = world().screen().safeArea();
  engine::LogInfo("SafeArea: " + RectText(s));
  if (!BottomMargin && s.y > 0) {
    s.height += s.y;  // the bottom edge goes down to the screen's, the top stays
    s.y = 0;
  }
  // Moves the origin from the screen's corner to its centre before scaling; `gameRect` must be
  // measured from that same centre for the cut below to hold.
  const Vector2 pos = (s.position() - size / 2) * scale;
  s = Rect(pos.x, pos.y, s.width * scale, s.height * scale);
  const float x0 = std::max(s.xMin(), gameRect.xMin()), y0 = std::max(s.yMin(), gameRect.yMin());
  const float x1 = std::min(s.xMax(), gameRect.xMax()), y1 = std::min(s.yMax(), gameRect.yMax());
  // Rectangles that merely touch count as empty too; Resize answers the zero size with the whole
  // game area.
  if (x1 <= x0 || y1 <= y0) return Rect(0, 0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace UI

ENGINE_COMPONENT(UI::ScreenFit, "ScreenFit")
    .field("Canvas", &UI::ScreenFit::Canvas)
    .field("Tall", &UI::ScreenFit::Tall)
    .field("Wide", &UI::ScreenFit::Wide)
    .field("BottomMargin", &UI::ScreenFit::BottomMargin)
    .field("GameArea", &UI::ScreenFit::GameArea)
    .field("SafeArea", &UI::ScreenFit::SafeArea)
    .field("LeftEdge", &UI::ScreenFit::LeftEdge)
    .field("RightEdge", &UI::ScreenFit::RightEdge)
    .field("TopEdge", &UI::ScreenFit::TopEdge)
    .field("BottomEdge", &UI::ScreenFit::BottomEdge);
