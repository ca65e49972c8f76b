// A UI rectangle laid out in its parent's rectangle: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), a size delta and an anchored position.
//
//   anchor box      = parent rect min + anchorMin..anchorMax × parent rect size
//   size            = anchor box size + sizeDelta
//   local position  = anchor box point at the pivot + anchoredPosition
//   rect            = (-pivot × size, size) in the object's own space
//
// The object's local position is the one truth for where it is (tweens move it directly);
// the anchored position is derived from it. Changing a rectangle's size moves and resizes
// its children at once, keeping their anchored positions and size deltas. Components of a
// changed object hear OnRectTransformDimensionsChange once the change has propagated.
// A parent without a rect transform counts as a rectangle of size 0 at its origin.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kRect; }
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  void Awake() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in the object's own space.
  Rect rect() const;
  // The rectangle it would have in a parent rectangle `parent` (what rect() uses).
  Rect RectIn(const Rect& parent) const;
  Vector2 size() const { return {rect().width, rect().height}; }
  // Makes the rectangle `size` long along `axis`, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, `size` long (the other axis unchanged).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The parent's rectangle in the parent's space (size 0 when it has no rect transform).
  Rect parentRect() const;
  // Re-reads the parent (after a re-parenting or a parent's change made elsewhere) and moves
  // this rectangle and its children accordingly. The layout phase runs it over every tree.
  void Sync();
  // Bumped on every change of this rectangle's size or placement rules.
  uint64_t version() const { return version_; }

 private:
  using Notices = std::vector<Ref<RectTransform>>;
  Vector2 AnchorReference(const Rect& parent) const;
  void Changed();  // own rule changed: resize, propagate, then notify
  // Re-anchors in the parent's current rect (keepAnchored: follow a moved parent rect).
  void Reanchor(const Rect& parent, bool keepAnchored);
  void CheckSize(const Rect& mine, Notices& notices);
  void Propagate(const Rect& mine, Notices& notices);
  static void Deliver(const Notices& notices);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // The anchor reference point last applied, and the parent it was measured in.
  Vector2 lastRef_;
  Ref<Object> lastParent_;
  bool hasBaseline_ = false;
  Vector2 lastSize_;
  uint64_t version_ = 0;
};

}  // namespace engine::ui
