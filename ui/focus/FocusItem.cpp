// Focus items: registration, activity, the move and the scored search, focus and click.
#include "ui/focus/FocusItem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"
#include "ui/widgets/UGUIGrey.h"

namespace QPlugin::Focus {

// ============================================================================================
// Registration
// ============================================================================================

void FocusItem::Awake() {
  // A Target that is already set is kept; otherwise the item's own rectangle serves.
  if (!Target) Target = GetComponent<engine::ui::RectTransform>();
  engine::Ref<FocusItem> self(this);
  // The callback holds a Ref, not a bare pointer, because it can run long after Awake and must
  // find out whether the item still exists. It asks IsActive, so a grey, transparent or
  // switched-off item is passed over on a scene load, while OnEnable registers without that test.
  sceneHook_.sub = world().OnSceneLoaded([self](const engine::Scene&) {
    if (FocusItem* i = self.Get(); i && i->IsActive()) i->StartRegistration();
  });
}

void FocusItem::OnDestroy() {
  // Pairs with the subscription made in Awake, which spans enable and disable; leaving the
  // manager's registry is the work of OnDisable.
  sceneHook_.sub.Remove();
}

void FocusItem::OnEnable() {
  StartRegistration();
}

void FocusItem::StartRegistration() {
  if (!isActiveAndEnabled()) return;
  StartTask(Registration());
}

// Holds back new focus choices while the item waits, then finds its root and registers. pending_
// covers just the two waits, so OnDisable knows whether it must lift the hold itself.
engine::Task FocusItem::Registration() {
  pending_ = true;
  if (FocusManager* m = FocusManager::Ins()) m->SetCanUpdate(false);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  pending_ = false;
  if (!isActiveAndEnabled()) co_return;  // disabled meanwhile: never register a ghost
  FindRoot();
  // Looked up afresh because two frames have passed since the first lookup.
  FocusManager* m = FocusManager::Ins();
  if (!m) co_return;
  if (!Root) {
    // An item outside every root can't take part; don't leave new choices blocked by it.
    engine::LogWarning("[Focus] " + name() + " has no FocusRoot above it and is not navigable");
    m->SetCanUpdate(true);
    co_return;
  }
  engine::Ref<FocusManager> manager(m);
  // Register calls this back before it schedules its update, so the hold is already lifted when
  // the manager reads canUpdate a frame later.
  m->Register(Root.Get(), this, [manager] {
    if (FocusManager* mm = manager.Get()) mm->SetCanUpdate(true);
  });
}

void FocusItem::OnDisable() {
  // Existing, unlike Ins, never creates a manager, so disabling an item cannot bring one into
  // being.
  FocusManager* m = FocusManager::Existing();
  if (!m) return;
  // Disabling ends the waiting registration task (tasks stop with their owner); without this
  // the manager would wait for a registration that never comes and make no new choice.
  if (pending_) {
    pending_ = false;
    m->SetCanUpdate(true);
  }
  // Root may still be empty here, if the item was disabled before its registration ran. UnRegister
  // matches no container for a null root.
  m->UnRegister(Root.Get(), this);
}

void FocusItem::FindRoot() {
  // The lookup is skipped once Root is set, so an item moved under another root keeps its first
  // one until Root is cleared.
  if (!Root) Root = GetComponentInParent<FocusRoot>();
}

// ============================================================================================
// Activity and position
// ============================================================================================

bool FocusItem::IsActive() const {
  // An item without an Image skips these tests. IgnoreAlpha waives the alpha tests here and on the
  // CanvasGroup, but not the raycast and grey ones.
  if (auto* image = GetComponent<engine::ui::Image>()) {
    if (!image->raycastTarget || UGUIGrey::IsGrey(image)) return false;
    if (!IgnoreAlpha && image->color().a <= 0) return false;
  }
  if (!IgnoreAlpha)
    if (auto* group = GetComponent<engine::ui::CanvasGroup>(); group && group->alpha() <= 0)
      return false;
  // Both must hold: the engine's enabled state and the item's own switch, which SetIsActive
  // changes.
  if (!isActiveAndEnabled()) return false;
  return isActive;
}

engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
  const engine::ui::RectTransform* rect = nullptr;
  if (auto* force = ForceFocusPos.Get(); force && force->object().activeSelf() && !ignorePos)
    rect = force;
  if (!rect) rect = GetComponent<engine::ui::RectTransform>();
  engine::Vector3 centre = object().position();
  if (rect) {
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated rectangle.
    // With (100, 200) and (300, 260) the centre is (200, 230), and an OffsetPos of (0, 10) makes
    // it (200, 240). Without any rectangle the object's position stands in.
    auto corners = rect->GetWorldCorners();
    centre = (corners[0] + corners[2]) * 0.5f;
  }
  return centre + engine::Vector3{OffsetPos.x, OffsetPos.y, 0};
}

// ============================================================================================
// The move and the search
// ============================================================================================

std::optional<engine::Vector3> FocusItem::DirVector(FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left:
      return engine::Vector3{-1, 0, 0};
    case FocusDirType::Right:
      return engine::Vector3{1, 0, 0};
    case FocusDirType::Up:
      return engine::Vector3{0, 1, 0};
    case FocusDirType::Down:
      return engine::Vector3{0, -1, 0};
  }
  return std::nullopt;
}

engine::Ref<FocusItem> FocusItem::Neighbour(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left:
      return Left;
    case FocusDirType::Right:
      return Right;
    case FocusDirType::Up:
      return Up;
    case FocusDirType::Down:
      return Down;
  }
  return nullptr;
}

bool FocusItem::Disabled(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left:
      return DisableLeft;
    case FocusDirType::Right:
      return DisableRight;
    case FocusDirType::Up:
      return DisableUp;
    case FocusDirType::Down:
      return DisableDown;
  }
  return false;
}

// Tries the explicit neighbour, then the scored search, and returns the item itself when neither
// gives a target. Callers therefore never get null, and the manager's Focus treats the same item
// as no change.
FocusItem* FocusItem::Get(FocusDirType dir, const FocusItemList* list) {
  if (!list) return this;
  auto v = DirVector(dir);
  if (!v) {
    ReleaseFirst();
    return this;
  }
  // Tested before the neighbour, so a disabled direction overrides even an explicit one. The
  // first-focus mark stays, since the focus does not leave.
  if (Disabled(dir)) return this;
  // An inactive neighbour does not block the direction; the search takes over.
  if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) {
    ReleaseFirst();
    return n;
  }
  FocusItem* found = Search(*v, *list);
  ReleaseFirst();
  return found ? found : this;
}

std::optional<FocusItem::Scored> FocusItem::Score(FocusItem& candidate, engine::Vector3 origin,
                                                  engine::Vector3 dir, float threshold) const {
  if (&candidate == this || !candidate.IsActive()) return std::nullopt;
  // Passing true leaves ForceFocusPos out, as Search does for the origin, so both ends are
  // measured from the items' own rectangles.
  engine::Vector3 v = (candidate.GetFocusPos(true) - origin) / FocusUnit();
  float d = v.magnitude();
  if (d == 0) {
    // Checked before the alignment: a zero offset has no direction to normalise.
    engine::LogError("[Focus] 找到完全重合的点，跳过" + candidate.name());
    return std::nullopt;
  }
  // Both vectors have length 1, so this is the cosine of the angle between them. The default
  // threshold of 0.2 admits candidates up to about 78 degrees off the direction.
  float alignment = engine::Vector3::Dot(dir, v / d);
  if (alignment <= threshold) return std::nullopt;
  // On a screen 1080 high a unit is 108. A candidate 216 right and 108 up gives v = (2, 1), d =
  // 2.236, alignment 0.894 and closeness 0.447 for Right, so the score is 1.341 with both weights
  // at 1.
  float closeness = (1 / d) * DisWeight;
  return Scored{&candidate, alignment, closeness, closeness + alignment * AngleWeight};
}

float FocusItem::FocusUnit() const {
  float h = static_cast<float>(world().screen().height());
  // A height of zero falls back to 1, because Score divides by the result.
  return h > 0 ? h / kUnitsPerScreenHeight : 1.f;
}

FocusItem* FocusItem::Search(engine::Vector3 dir, const FocusItemList& list) {
  float len = dir.magnitude();
  if (len == 0 || !std::isfinite(len)) return nullptr;  // no direction: nothing lies ahead
  dir = dir / len;
  engine::Vector3 origin = GetFocusPos(true);
  FocusItem* best = nullptr;
  // Starting at zero with a strict comparison means a candidate must score above zero, and of
  // equal scores the earlier in the list wins.
  float bestScore = 0;
  for (const auto& r : list) {
    FocusItem* c = r.Get();
    if (!c) continue;
    auto s = Score(*c, origin, dir, Dot);
    if (!s) continue;
    float score = s->score;
    engine::Object* parent = object().parent();
    // A sibling or direct child almost straight ahead (within about 8 degrees) and very near beats
    // ordinary scores outright. With DisWeight 1, closeness above 1.1 means under 0.91 units,
    // about 98 pixels on a screen 1080 high.
    if (s->alignment > 0.99f && s->closeness > 1.1f &&
        ((parent && c->object().parent() == parent) || c->object().parent() == &object()))
      score += 1500;
    // Added after Score has filtered, so it can reorder candidates but never admit a rejected one.
    // The default of 0 gives the item's own root no preference.
    if (c->Root == Root) score += RootWeight;
    if (score > bestScore) {
      best = c;
      bestScore = score;
    }
  }
  return best;
}

// ============================================================================================
// Focus and click
// ============================================================================================

void FocusItem::OnFocused() {
  FocusManager* m = FocusManager::Existing();
  // ClickEnable gates the event alone; the event system's selection is cleared either way.
  if (m && m->ClickEnable) OnGetFocus.Invoke();
  if (auto* es = engine::ui::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
  FocusManager* m = FocusManager::Existing();
  if (m && m->ClickEnable) OnLoseFocus.Invoke();
}

void FocusItem::DeliverClick() {
  engine::ui::ExecuteEvents::Click(&object());
}

void FocusItem::DoPointerClick() {
  FocusManager* m = FocusManager::Existing();
  if (IsShowEffect && m && m->ClickEnable) DeliverClick();
  // Looked up again because click handlers run arbitrary code that may have removed the manager.
  // This and HoldFirst run even when no click was delivered.
  if (FocusManager* after = FocusManager::Existing()) after->SetCanUpdate(true);
  HoldFirst();
}

// The flag lives with this instance, while the path stored in the manager outlasts it, so an item
// created later with the same names can get the focus back in ChooseFocus.
void FocusItem::HoldFirst() {
  FirstFocus = true;
  if (TraceFirstFocus)
    if (FocusManager* m = FocusManager::Existing()) m->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
  FirstFocus = false;
  if (TraceFirstFocus)
    if (FocusManager* m = FocusManager::Existing()) m->RemoveFirstFocus(EncodeString());
}

std::string FocusItem::EncodeString() const {
  std::string s;
  // Names are joined without separators: root Main, grandparent Panel, parent Row and item Ok give
  // MainPanelRowOk. Siblings with equal names share one string, and renaming any of these objects
  // breaks the match with a stored path.
  if (FocusRoot* r = Root.Get()) s += r->name();
  engine::Object* parent = object().parent();
  if (parent && parent->parent()) s += parent->parent()->name();
  if (parent) s += parent->name();
  s += name();
  return s;
}

}  // namespace QPlugin::Focus

// pending_ and sceneHook_ are not listed: they are run-time state that each instance builds for
// itself.
ENGINE_COMPONENT(QPlugin::Focus::FocusItem, "FocusItem")
    .field("ForceFirstFocus", &QPlugin::Focus::FocusItem::ForceFirstFocus)
    .field("FirstFocus", &QPlugin::Focus::FocusItem::FirstFocus)
    .field("TraceFirstFocus", &QPlugin::Focus::FocusItem::TraceFirstFocus)
    .field("Root", &QPlugin::Focus::FocusItem::Root)
    .field("Target", &QPlugin::Focus::FocusItem::Target)
    .field("OffsetPos", &QPlugin::Focus::FocusItem::OffsetPos)
    .field("ForceFocusPos", &QPlugin::Focus::FocusItem::ForceFocusPos)
    .field("IsShowEffect", &QPlugin::Focus::FocusItem::IsShowEffect)
    .field("UseLerpEffect", &QPlugin::Focus::FocusItem::UseLerpEffect)
    .field("IgnoreAlpha", &QPlugin::Focus::FocusItem::IgnoreAlpha)
    .field("DisWeight", &QPlugin::Focus::FocusItem::DisWeight)
    .field("AngleWeight", &QPlugin::Focus::FocusItem::AngleWeight)
    .field("RootWeight", &QPlugin::Focus::FocusItem::RootWeight)
    .field("Dot", &QPlugin::Focus::FocusItem::Dot)
    .field("DisableLeft", &QPlugin::Focus::FocusItem::DisableLeft)
    .field("Left", &QPlugin::Focus::FocusItem::Left)
    .field("DisableRight", &QPlugin::Focus::FocusItem::DisableRight)
    .field("Right", &QPlugin::Focus::FocusItem::Right)
    .field("DisableUp", &QPlugin::Focus::FocusItem::DisableUp)
    .field("Up", &QPlugin::Focus::FocusItem::Up)
    .field("DisableDown", &QPlugin::Focus::FocusItem::DisableDown)
    .field("Down", &QPlugin::Focus::FocusItem::Down)
    .field("OnLoseFocus", &QPlugin::Focus::FocusItem::OnLoseFocus)
    .field("OnGetFocus", &QPlugin::Focus::FocusItem::OnGetFocus)
    .field("isActive", &QPlugin::Focus::FocusItem::isActive);
