// Scroll view dragging, inertia and normalized positions.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

// Turns drags, velocity and normalized positions into moves of the content's anchored position. A
// drag records where pointer and content started and places the content relative to that start;
// LateUpdate measures speed during the drag and coasts on it afterwards. Drags and coasting pass
// through Clamp, while the normalized setters place the content directly. Moves are reported
// through NotifyIfMoved, which compares with the last reported position, so calling it again
// without a move raises no event.
RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
  if (RectTransform* v = View()) {
    Object& o = v->object();
    if (!o.GetComponent<RectMask2D>()) o.AddComponent<RectMask2D>();
  }
  if (content) prevPosition_ = content->anchoredPosition();
}

Rect ScrollRect::viewBounds() const {
  RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // Going through world space brings the content's own scale and rotation into the result: the box
  // encloses all its corners as the viewport sees them.
  for (Vector3 w : c->GetWorldCorners()) {
    Vector3 l = v->object().InverseTransformPoint(w);
    x0 = std::min(x0, l.x), y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect view = viewBounds(), cont = contentBounds();
  auto axis = [](float viewMin, float viewSize, float contMin, float contSize) {
    float range = contSize - viewSize;
    // With content as large as the view there is no range to divide by, so the answer is simply
    // one end or the other.
    if (std::fabs(range) < 1e-4f) return viewMin > contMin + 1e-3f ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 has a range of 200 and gives 50 / 200 =
    // 0.25.
    return (viewMin - contMin) / range;
  };
  return {axis(view.x, view.width, cont.x, cont.width),
          axis(view.y, view.height, cont.y, cont.height)};
}

// Both axes move first and the move is reported once.
void ScrollRect::SetNormalizedPosition(Vector2 n) {
  MoveHorizontal(n.x);
  MoveVertical(n.y);
  NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  MoveHorizontal(x);
  NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  MoveVertical(y);
  NotifyIfMoved();
}

void ScrollRect::MoveHorizontal(float x) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect view = viewBounds(), cont = contentBounds();
  // The inverse of normalizedPosition: for x 0.25, a range of 200 and a view starting at 0, the
  // content's left edge belongs at -50. The distance from its present edge is then added to the
  // anchored position.
  float wanted = view.x - x * (cont.width - view.width);
  Vector2 ap = c->anchoredPosition();
  ap.x += wanted - cont.x;
  c->SetAnchoredPosition(ap);
}

void ScrollRect::MoveVertical(float y) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect view = viewBounds(), cont = contentBounds();
  float wanted = view.y - y * (cont.height - view.height);
  Vector2 ap = c->anchoredPosition();
  ap.y += wanted - cont.y;
  c->SetAnchoredPosition(ap);
}

Vector2 ScrollRect::Clamp(Vector2 pos) const {
  RectTransform* c = content.Get();
  if (!c || movementType == MovementType::Unrestricted) return pos;
  // Bounds if the content stood at `pos`.
  Vector2 shift = pos - c->anchoredPosition();
  // The bounds are measured where the content stands now and shifted, so a position can be tested
  // without moving anything.
  Rect view = viewBounds(), cont = contentBounds();
  cont.x += shift.x;
  cont.y += shift.y;
  auto axis = [](float viewMin, float viewMax, float contMin, float contMax) {
    // Content smaller than the view sticks to the view's start (left or top).
    if (contMax - contMin <= viewMax - viewMin) return 0.0f;
    // A gap at the start is closed by moving back: content starting at 20 in a view starting at 0
    // gets -20.
    if (contMin > viewMin) return viewMin - contMin;
    if (contMax < viewMax) return viewMax - contMax;
    return 0.0f;
  };
  float dx = axis(view.xMin(), view.xMax(), cont.xMin(), cont.xMax());
  float dy;
  if (cont.height <= view.height)
    dy = view.yMax() - cont.yMax();  // short content hangs from the top
  else
    dy = axis(view.yMin(), view.yMax(), cont.yMin(), cont.yMax());
  // The lambda returns 0 for content that fits, so its resting place is set here, left edge on
  // left edge.
  if (cont.width <= view.width) dx = view.xMin() - cont.xMin();
  return {pos.x + dx, pos.y + dy};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 pos) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) pos.x = cur.x;
  if (!vertical) pos.y = cur.y;
  pos = Clamp(pos);
  // Clamp corrects both axes, so a locked axis has to be put back once more after it.
  if (!horizontal) pos.x = cur.x;
  if (!vertical) pos.y = cur.y;
  if (pos != cur) c->SetAnchoredPosition(pos);
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  Vector2 n = normalizedPosition();
  if (n == lastNotified_) return;
  // The starting value of lastNotified_ is far out of range, which marks the first call: it
  // records the position without raising an event.
  bool first = lastNotified_.x < -1e29f;
  lastNotified_ = n;
  if (!first) onValueChanged.Invoke(n);
}

bool ScrollRect::PointerLocal(const PointerEventData& e, Vector2& out) const {
  RectTransform* v = View();
  Canvas* canvas = Canvas::Of(object());
  if (!v || !canvas) return false;
  Vector3 l = v->object().InverseTransformPoint(canvas->ScreenToWorld(e.position));
  out = {l.x, l.y};
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops coasting at once, even if no drag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  if (!PointerLocal(e, pointerStart_)) return;
  // Start from where the press was, so the threshold distance is not lost.
  Vector2 pressLocal;
  PointerEventData press = e;
  press.position = e.pressPosition;
  if (PointerLocal(press, pressLocal)) pointerStart_ = pressLocal;
  contentStart_ = content->anchoredPosition();
  // Without this the first speed sample would include movement from before the drag.
  prevPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vector2 local;
  if (!PointerLocal(e, local)) return;
  // Measuring from the start of the drag, not from the last event, keeps errors from adding up.
  SetContentAnchoredPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = world().time().unscaledDeltaTime;
  Vector2 pos = c->anchoredPosition();
  if (!dragging_ && dt > 0) {
    if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
      // Raising the rate to the elapsed time makes the slowdown independent of frame rate: 0.135
      // keeps about 0.967 of the speed over 1/60 second.
      float keep = std::pow(decelerationRate, dt);
      velocity_ = velocity_ * keep;
      // Decay alone only approaches zero, so speeds below 1 unit per second are cut off.
      if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
      if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
      SetContentAnchoredPosition(pos + velocity_ * dt);
    } else {
      velocity_ = {};
      SetContentAnchoredPosition(pos);  // back inside the bounds after a content change
    }
  } else if (dragging_ && inertia && dt > 0) {
    Vector2 v = (pos - prevPosition_) / dt;
    // Blending smooths out uneven pointer events: a 0.02 second frame takes 20% of the new speed,
    // one of 0.1 seconds or longer takes all of it.
    velocity_ = Vector2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
  }
  prevPosition_ = c->anchoredPosition();
  NotifyIfMoved();
}

}  // namespace engine::ui
