// A UI object the focus can rest on. The item registers itself with the focus manager under
// its root two frames after it is enabled (and after a scene load while active), leaves when
// disabled, answers which item lies next in a direction (explicit neighbours, then a scored
// search), and delivers a click to its own object when OK is released on it, as a touch would.
// Kinds derive from it and override the virtual steps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/focus/FocusDirType.h"

namespace QPlugin::Focus {

class FocusRoot;
class FocusItem;

using FocusItemList = std::vector<engine::Ref<FocusItem>>;

class FocusItem : public engine::Component {
 public:
  bool ForceFirstFocus = false;
  bool FirstFocus = false;
  bool TraceFirstFocus = false;
  engine::Ref<FocusRoot> Root;
  engine::Ref<engine::ui::RectTransform> Target;
  engine::Vector2 OffsetPos;
  engine::Ref<engine::ui::RectTransform> ForceFocusPos;
  bool IsShowEffect = true;
  bool UseLerpEffect = true;
  bool IgnoreAlpha = false;
  float DisWeight = 1;
  float AngleWeight = 1;
  float RootWeight = 0;
  float Dot = 0.2f;
  bool DisableLeft = false;
  engine::Ref<FocusItem> Left;
  bool DisableRight = false;
  engine::Ref<FocusItem> Right;
  bool DisableUp = false;
  engine::Ref<FocusItem> Up;
  bool DisableDown = false;
  engine::Ref<FocusItem> Down;
  engine::Event<> OnLoseFocus;
  engine::Event<> OnGetFocus;
  bool isActive = true;

  // ---- lifecycle (public so that the engine keeps the overrides on its lists)
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The item the focus moves to for `dir` among `list` (none: no candidates); the item
  // itself when the focus stays.
  virtual FocusItem* Get(FocusDirType dir, const FocusItemList* list);
  // The focus position: the centre of ForceFocusPos (while its object is active and
  // `ignorePos` is false) or of the item's own rectangle, in world space, plus OffsetPos.
  virtual engine::Vector3 GetFocusPos(bool ignorePos) const;
  virtual bool IsActive() const;
  virtual void SetIsActive(bool active) { isActive = active; }

  virtual void OnFocused();
  virtual void OnLostFocuse();
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() { DoPointerClick(); }
  virtual void DoPointerClick();

  void HoldFirst();
  void ReleaseFirst();
  // The item's path: its root's name, its grandparent's, its parent's and its own, joined.
  std::string EncodeString() const;
  // True while the item has been enabled but has not yet registered.
  bool registrationPending() const { return pending_; }

  // The unit vector of a direction, none for a value outside the four.
  static std::optional<engine::Vector3> DirVector(FocusDirType dir);

 protected:
  // The best candidate in `list` by score for the unit direction `dir`, or none.
  virtual FocusItem* Search(engine::Vector3 dir, const FocusItemList& list);
  // Takes the nearest FocusRoot on the object or its ancestors when Root is not set.
  virtual void FindRoot();
  static float WeightByDot(float dot) { return dot > 0.9f ? 1000.f : dot * 1000.f; }
  // The explicit neighbour and disable flag of a direction.
  engine::Ref<FocusItem> Neighbour(FocusDirType dir) const;
  bool Disabled(FocusDirType dir) const;
  // Delivers a click to the item's own object as a touch would ("OnPointerClick").
  void DeliverClick();
  // Shared by the searches: the candidate's base score, or none when it is skipped (itself,
  // inactive, not ahead by more than `threshold`, or at the very same point, which is logged).
  struct Scored {
    FocusItem* item;
    float alignment;
    float closeness;
    float score;
  };
  std::optional<Scored> Score(FocusItem& candidate, engine::Vector3 origin, engine::Vector3 dir,
                              float threshold) const;
  // Distances in the search are measured in focus units, a tenth of the screen's height:
  // world space is in pixels here, and with pixels the closeness term (1 / distance) would
  // vanish beside the alignment, so a far item straight ahead would beat the neighbour.
  float FocusUnit() const;
  static constexpr float kUnitsPerScreenHeight = 10;

 private:
  engine::Task Registration();
  void StartRegistration();

  // A scene-load subscription that a copy (a clone of the template) does not share.
  struct SceneHook {
    engine::Subscription sub;
    SceneHook() = default;
    SceneHook(const SceneHook&) {}
    SceneHook& operator=(const SceneHook&) { return *this; }
  };
  SceneHook sceneHook_;
  bool pending_ = false;
};

}  // namespace QPlugin::Focus
