// The kinds of focus item.
#include "ui/focus/FocusItemKinds.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusManager.h"

namespace QPlugin::Focus {

namespace {

// A missing manager counts as clicks off, and asking does not create one.
bool ClicksOn() {
  FocusManager* m = FocusManager::Existing();
  return m && m->ClickEnable;
}

}  // namespace

// ============================================================================================
// FocusItemMulti
// ============================================================================================

const FocusItemList* FocusItemMulti::ListOf(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left:
      return &Lefts;
    case FocusDirType::Right:
      return &Rights;
    case FocusDirType::Up:
      return &Ups;
    case FocusDirType::Down:
      return &Downs;
  }
  return nullptr;
}

// Follows the base order with one step added between the explicit neighbour and the scored search:
// the direction's own list.
FocusItem* FocusItemMulti::Get(FocusDirType dir, const FocusItemList* list) {
  if (!list) return this;
  auto v = DirVector(dir);
  if (!v) {
    ReleaseFirst();
    return this;
  }
  if (Disabled(dir)) return this;
  if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) {
    ReleaseFirst();
    return n;
  }
  if (const FocusItemList* more = ListOf(dir); more && !more->empty()) {
    ReleaseFirst();
    // List order is the priority, with no scoring by distance or angle: if the first entry is
    // inactive and the next two are active, the second wins. Entries need not be among the
    // candidates in the argument. If none is active, the search below still runs.
    for (const auto& r : *more)
      if (FocusItem* i = r.Get(); i && i->IsActive()) return i;
  }
  FocusItem* found = Search(*v, *list);
  ReleaseFirst();
  return found ? found : this;
}

// ============================================================================================
// FocusItemWithExcept
// ============================================================================================

const FocusItemList* FocusItemWithExcept::ExceptOf(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left:
      return &LeftExcept;
    case FocusDirType::Right:
      return &RightExcept;
    case FocusDirType::Up:
      return &UpExcept;
    case FocusDirType::Down:
      return &DownExcept;
  }
  return nullptr;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType dir, const FocusItemList* list) {
  if (!list) return this;
  auto v = DirVector(dir);
  if (!v) {
    ReleaseFirst();
    return this;
  }
  if (Disabled(dir)) return this;
  // The explicit neighbour is taken before the exceptions are looked at, so they limit the search
  // alone.
  if (FocusItem* n = Neighbour(dir).Get(); n && n->IsActive()) return n;
  // Filtering goes into a copy, which leaves the caller's list untouched and keeps its order, on
  // which ties in Search depend. If everything is excluded, Search finds nothing and the focus
  // stays.
  FocusItemList kept;
  const FocusItemList* except = ExceptOf(dir);
  for (const auto& r : *list)
    if (!except || std::find(except->begin(), except->end(), r) == except->end()) kept.push_back(r);
  FocusItem* found = Search(*v, kept);
  ReleaseFirst();
  return found ? found : this;
}

// ============================================================================================
// FocusGuideItem
// ============================================================================================

void FocusGuideItem::OnFocused() {
  // Gaining the focus is what skips the ClickEnable test; OnLostFocuse is inherited and still
  // applies it.
  OnGetFocus.Invoke();
  if (auto* es = engine::ui::EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

// ============================================================================================
// FocusItemPress
// ============================================================================================

void FocusItemPress::OnPointerDown() {
  if (!IsShowEffect || !ClicksOn()) return;
  StopRepeat();  // a second OK key going down must not start a second repeat
  isInvoking = false;
  // Tick returns at once while this is set, so a new press has to clear what an earlier loss of
  // focus left behind.
  isLoseFocus = false;
  // The interval in seconds: 15 per second gives about 0.067. Zero or a negative perSec falls back
  // to one click a second instead of dividing by zero.
  double rate = perSec > 0 ? 1.0 / perSec : 1.0;
  engine::Ref<FocusItemPress> self(this);
  repeat_.id = world().ScheduleRepeating(
      [self] {
        if (FocusItemPress* p = self.Get()) p->Tick();
      },
      std::max(0.f, needWaitforSec), rate, this);
  isInvoking = true;
}

void FocusItemPress::Tick() {
  if (isLoseFocus) return;
  // The release can be lost (the key listener drops OK releases that bounce, and clicks may
  // be switched off meanwhile): a repeat with no OK key held stops instead of clicking on.
  if (repeat_.id != 0) {
    FocusInputListener* keys = FocusInputListener::Ins();
    if (!keys || !keys->IsPointerHeld()) {
      StopRepeat();
      return;
    }
  }
  isInvoking = true;
  if (ClicksOn() && IsShowEffect) DeliverClick();
  // Tells OnPointerUp that this press has already clicked.
  isDown = true;
  if (FocusManager* m = FocusManager::Existing()) m->SetCanUpdate(true);
  HoldFirst();
}

void FocusItemPress::OnPointerUp() {
  if (!IsShowEffect || !ClicksOn()) {
    StopRepeat();  // whatever the switches say now, the release ends the repeat
    isDown = false;
    return;
  }
  // Held for 0.1 s, the timer has not fired, isDown is false and the release gives the one click.
  // Held for 0.4 s, Tick has run at 0.3 and about 0.367, isDown is true and the release just stops
  // the repeat.
  if (isInvoking) {
    StopRepeat();
    if (!isDown) Tick();
  } else {
    // Reached for instance when the focus was lost during the press; isLoseFocus then makes Tick
    // return without a click.
    Tick();
  }
  isDown = false;
}

void FocusItemPress::OnLostFocuse() {
  if (!ClicksOn()) {
    StopRepeat();
    return;
  }
  OnLoseFocus.Invoke();
  StopRepeat();
  isDown = false;
  isInvoking = false;
  // Stays set until the next OnPointerDown, so a release that arrives after the focus has gone
  // does not click.
  isLoseFocus = true;
}

void FocusItemPress::OnDisable() {
  // The repeat ends before the base unregisters the item; the base call must stay, or the manager
  // would keep a disabled item in its container.
  StopRepeat();
  isDown = false;
  isInvoking = false;
  FocusItem::OnDisable();
}

void FocusItemPress::StopRepeat() {
  // An id of 0 means no timer, which makes this harmless to call twice and lets each exit path
  // call it without checking.
  if (repeat_.id != 0) world().CancelTimer(repeat_.id);
  repeat_.id = 0;
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusItemMulti, "FocusItemMulti")
    .base<QPlugin::Focus::FocusItem>()
    .field("Lefts", &QPlugin::Focus::FocusItemMulti::Lefts)
    .field("Rights", &QPlugin::Focus::FocusItemMulti::Rights)
    .field("Ups", &QPlugin::Focus::FocusItemMulti::Ups)
    .field("Downs", &QPlugin::Focus::FocusItemMulti::Downs);
ENGINE_COMPONENT(QPlugin::Focus::FocusItemWithExcept, "FocusItemWithExcept")
    .base<QPlugin::Focus::FocusItem>()
    .field("LeftExcept", &QPlugin::Focus::FocusItemWithExcept::LeftExcept)
    .field("RightExcept", &QPlugin::Focus::FocusItemWithExcept::RightExcept)
    .field("UpExcept", &QPlugin::Focus::FocusItemWithExcept::UpExcept)
    .field("DownExcept", &QPlugin::Focus::FocusItemWithExcept::DownExcept);
ENGINE_COMPONENT(QPlugin::Focus::FocusGuideItem, "FocusGuideItem")
    .base<QPlugin::Focus::FocusItem>();
// The press flags and the timer id are left out as run-time state; just the two timing settings
// are registered.
ENGINE_COMPONENT(QPlugin::Focus::FocusItemPress, "FocusItemPress")
    .base<QPlugin::Focus::FocusItem>()
    .field("needWaitforSec", &QPlugin::Focus::FocusItemPress::needWaitforSec)
    .field("perSec", &QPlugin::Focus::FocusItemPress::perSec);
