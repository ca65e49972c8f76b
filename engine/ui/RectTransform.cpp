// Anchor and pivot layout.
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"

namespace engine::ui {

namespace {
// A null object or one without a rect transform gives the empty rectangle, which ends the upward
// walk that rect() makes through the parents.
Rect RectOf(const Object* o) {
  if (!o) return {};
  if (auto* rt = o->GetComponent<RectTransform>()) return rt->rect();
  return {};
}
}  // namespace

void RectTransform::Awake() {
  // Recorded first so that the initial size does not count as a change in the next CheckSize.
  lastSize_ = size();
  if (hasBaseline_) return;  // set while the object was still inactive
  lastParent_ = object().parent();
  lastRef_ = AnchorReference(RectOf(object().parent()));
  hasBaseline_ = true;
}

Rect RectTransform::parentRect() const {
  return RectOf(object().parent());
}

// The point in the parent's space that anchored positions are measured from. With a parent x of
// -100 and width 200, anchors 0.25 and 0.75 lie at -50 and 50; pivot 0.5 puts the reference at 0.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
  return RectIn(parentRect());
}

// Stretched anchors make sizeDelta a difference: parent width 400, anchors 0 to 1 and sizeDelta
// -20 give width 380, and with pivot 0.5 x is -190.
Rect RectTransform::RectIn(const Rect& p) const {
  float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = object().localPosition();
  // The reference measured when the parent last changed; recomputed when the parent differs.
  Vector2 ref = (hasBaseline_ && lastParent_.Get() == object().parent())
                    ? lastRef_
                    : AnchorReference(parentRect());
  return {lp.x - ref.x, lp.y - ref.y};
}

// Moves only this object; its size is unaffected, so nothing is propagated to children and no
// dimension notice is sent. Local z is kept.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Reanchor(parentRect(), false);  // fresh baseline in the current parent
  Vector3 lp = object().localPosition();
  object().SetLocalPosition({lastRef_.x + v.x, lastRef_.y + v.y, lp.z});
  ++version_;
  NoteChange();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, object().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  SetAnchoredPosition({v.x, v.y});
  // Read again because the call above has just changed x and y.
  Vector3 lp = object().localPosition();
  object().SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
  SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Must be read before the anchors change, since it depends on the old reference point; setting
  // it again afterwards moves the object to the same offset from the new one.
  Vector2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  hasBaseline_ = false;
  SetAnchoredPosition(ap);
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  // Read under the old pivot for the same reason: the pivot is part of the reference point.
  Vector2 ap = anchoredPosition();
  pivot_ = v;
  hasBaseline_ = false;
  SetAnchoredPosition(ap);
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Changed();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and position 0, changing the offset from -50 to -30 gives sizeDelta 80 and position 10, so
// the other corner stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_));
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  // The pivot's share of the growth goes into the position, which keeps the lower-left corner
  // still.
  SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, pivot_));
  Changed();
}

// Solves the size rule for sizeDelta: to be 300 long in a parent of 400 with anchors 0.25 and
// 0.75, it needs 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect p = parentRect();
  Vector2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - p.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float a = end ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_, sd = sizeDelta_;
  Vector2 ap = anchoredPosition();
  if (axis == 0) {
    min.x = max.x = a;
    sd.x = size;
    // The pivot's distance from the edge, negative when measured back from the right. Inset 10,
    // size 100 and pivot 0.5 give -60, so the rectangle spans -110 to -10 from that edge.
    ap.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    min.y = max.y = a;
    sd.y = size;
    ap.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  // Fields are written together, so that the position is applied once and Changed() runs once
  // under the final rules.
  anchorMin_ = min;
  anchorMax_ = max;
  sizeDelta_ = sd;
  hasBaseline_ = false;
  SetAnchoredPosition(ap);
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  for (auto& v : c) v = object().TransformPoint(v);
  return c;
}

void RectTransform::Sync() {
  Notices notices;
  Rect parent = parentRect();
  // The position follows the parent first; size, children and notices come after it, so handlers
  // see a settled tree.
  Reanchor(parent, true);
  Rect mine = RectIn(parent);
  CheckSize(mine, notices);
  Propagate(mine, notices);
  Deliver(notices);
}

void RectTransform::Changed() {
  // A size change raises the version again in CheckSize, so compare versions for difference, not
  // for a step of one.
  ++version_;
  NoteChange();
  Notices notices;
  Rect mine = rect();
  CheckSize(mine, notices);
  Propagate(mine, notices);
  Deliver(notices);
}

// Queues a notice instead of calling handlers, because the children are not laid out yet at this
// point.
void RectTransform::CheckSize(const Rect& mine, Notices& notices) {
  Vector2 s{mine.width, mine.height};
  if (s != lastSize_) {
    lastSize_ = s;
    ++version_;
    NoteChange();
    notices.push_back(this);
  }
}

void RectTransform::Reanchor(const Rect& parent, bool keepAnchored) {
  Vector2 ref = AnchorReference(parent);
  Object* p = object().parent();
  if (keepAnchored && hasBaseline_ && lastParent_.Get() == p && ref != lastRef_) {
    // The parent's rectangle moved under us: follow it so the anchored position stays.
    Vector3 lp = object().localPosition();
    // Shifts by how far the reference moved: if it goes from -100 to -150, local x -80 becomes
    // -130 and the anchored x stays 20.
    object().SetLocalPosition({lp.x + ref.x - lastRef_.x, lp.y + ref.y - lastRef_.y, lp.z});
    ++version_;
    NoteChange();
  }
  // Stored in every case; after a change of parent, the current local position is thus kept and
  // simply measured from the new reference.
  lastRef_ = ref;
  lastParent_ = p;
  hasBaseline_ = true;
}

void RectTransform::Propagate(const Rect& mine, Notices& notices) {
  for (Object* child : object().children()) {
    RectTransform* rt = nullptr;
    for (size_t i = 0; i < child->componentCount() && !rt; ++i)
      if (auto* ub = UIBehaviour::From(child->GetComponentAt(i)); ub && (ub->uiKind() & kRect))
        rt = static_cast<RectTransform*>(ub);
    // A child without a rect transform ends the walk on its branch, including anything below it.
    if (!rt) continue;
    // Passing `mine` down spares each child from recomputing the chain of parent rectangles.
    rt->Reanchor(mine, true);
    Rect theirs = rt->RectIn(mine);
    rt->CheckSize(theirs, notices);
    rt->Propagate(theirs, notices);
  }
}

void RectTransform::Deliver(const Notices& notices) {
  for (const auto& r : notices) {
    RectTransform* rt = r.Get();
    // Handlers run arbitrary code between entries, so each reference is resolved only when its
    // turn comes.
    if (!rt) continue;
    Object& o = rt->object();
    // The count is read afresh each round, since a handler may add or remove components.
    for (size_t i = 0; i < o.componentCount(); ++i) {
      auto* b = UIBehaviour::From(o.GetComponentAt(i));
      if (b && b->isActiveAndEnabled() && !b->destroyed()) b->OnRectTransformDimensionsChange();
    }
  }
}

}  // namespace engine::ui
