/*
 * Opens and closes groups of pooled instances, keeping the lists in Pages, the lifecycle calls and
 * the sorting orders in step. Opening pauses what is on top, builds the group, places it, numbers
 * the canvases and then sends the entry call. Closing takes the group off its page and marks it
 * closed before its leave call, then despawns it; Back and BackTo also resume what lies beneath.
 * Handlers may change the stack during these calls, so Pages is looked at again afterwards.
 */
#include "ui/UIStack.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/Timer.h"

namespace QUI {

// ---------------------------------------------------------------- set-up

void UIStack::Awake() {
  ThisCanvas = GetComponent<engine::ui::Canvas>();
  if (AnswersDialogProbe) AnswerDialogProbe();
}

void UIStack::OnUIGroupCreated(UIGroup&) {}

// The instance has already been told OnUISpawned, under its earlier parent, by the time it is
// moved under `parent`.
UIItem UIStack::PrefabToUIItem(const engine::PrototypePtr& prefab, engine::Object* parent) {
  engine::Object* instance = UIPool::Spawn(prefab);
  if (parent) instance->SetParent(parent, true);
  engine::ui::Canvas* canvas = nullptr;
  if (CreateCanvasPerObject) {
    // Get-or-add, because a reused instance still carries the canvas and raycaster from its
    // previous opening.
    canvas = instance->GetOrAddComponent<engine::ui::Canvas>();
    instance->GetOrAddComponent<engine::ui::GraphicRaycaster>();
  }
  return UIItem(prefab, instance, canvas);
}

void UIStack::CheckTemplates(std::span<const engine::PrototypePtr> templates) {
  for (const auto& t : templates)
    if (!t) throw std::invalid_argument("[UIStack] a page template is none");
}

// ---------------------------------------------------------------- opening

UIGroupPtr UIStack::Cover(std::span<const engine::PrototypePtr> templates, bool /*destroyBefore*/,
                          const UIArgs& args) {
  CheckTemplates(templates);
  if (!Pages.empty()) {
    // A copy of the pointer, so the page outlives a handler that closes it while it is being told.
    UIPagePtr covered = Pages.back();
    covered->SendBeenCover();
    covered->Hide();
  }
  // Built before its page is pushed, so a handler running meanwhile never sees an empty page.
  auto group = std::make_shared<UIGroup>(*this, templates);
  OnUIGroupCreated(*group);
  auto page = std::make_shared<UIPage>();
  page->groups.push_back(group);
  Pages.push_back(page);
  // Numbered before the entry call, so handlers already see their canvases in final order.
  UpdateCanvasOrder();
  group->SendEnterStack(args);
  return group;
}

UIGroupPtr UIStack::Overlay(std::span<const engine::PrototypePtr> templates, const UIArgs& args) {
  CheckTemplates(templates);
  // Taken before the overlay call below, whose handlers may close this page or open another.
  UIPagePtr page = Pages.empty() ? nullptr : Pages.back();
  if (page && !page->groups.empty()) page->groups.back()->SendBeenOverlay();
  auto group = std::make_shared<UIGroup>(*this, templates);
  OnUIGroupCreated(*group);
  // The page it was meant for may have been closed by a handler meanwhile.
  if (!page || std::find(Pages.begin(), Pages.end(), page) == Pages.end()) {
    page = std::make_shared<UIPage>();
    Pages.push_back(page);
  }
  page->groups.push_back(group);
  UpdateCanvasOrder();
  group->SendEnterStack(args);
  return group;
}

// ---------------------------------------------------------------- closing

void UIStack::Back(bool destroy) {
  if (Pages.empty()) {
    engine::LogError("没有任何界面可以回退");
    return;
  }
  UIPagePtr page = Pages.back();
  if (page->groups.empty()) {  // not left by the stack itself; nothing to close on it
    Pages.pop_back();
    return;
  }
  UIGroupPtr group = page->groups.back();
  page->groups.pop_back();
  // Set before the leave call, so a BackSpecified on this group from a handler returns without
  // closing it twice.
  group->closed_ = true;
  // Both neighbours are noted before handlers run, to tell afterwards whether they are still the
  // ones uncovered.
  const UIGroupPtr below = page->groups.empty() ? nullptr : page->groups.back();
  const UIPagePtr pageBelow = Pages.size() > 1 ? Pages[Pages.size() - 2] : nullptr;
  group->SendLeaveStack();
  group->Despawn(destroy);
  // The emptied page stays in Pages during the leave call. With pages A and B, if B's handler
  // covers with C, the stack is A, B, C; B is then removed, C is on top and A stays hidden. If the
  // handler overlays instead, the new group lands on B and the page is kept.
  if (page->groups.empty()) {
    RemoveAnyInStack(Pages, page);
    if (Pages.empty()) return;
    // Resumed only when it is again the current page (a handler may have opened another).
    if (pageBelow && Pages.back() == pageBelow) {
      pageBelow->Show();
      pageBelow->SendDeCover();
      UpdateCanvasOrderIfAny();
    }
    return;
  }
  // Resumed only when it is still directly below and on the current page.
  if (below && page->groups.back() == below && Pages.back() == page) below->SendDeOverlay();
  UpdateCanvasOrderIfAny();
}

// Closes one group per turn and checks the target again each time, since a leave handler may close
// it too. With pages [A, B] and [C], BackTo(A) closes C and drops its page, then closes B. The
// first page is shown and told it is uncovered, and A is told it is no longer overlaid. Pages
// emptied on the way are never shown. If the group is already topmost, nothing is resumed.
void UIStack::BackTo(const UIGroupPtr& group, bool destroy) {
  if (Pages.empty()) {
    engine::LogError("fail");
    return;
  }
  if (!IsOnStack(group)) {
    engine::LogError("[UIStack] BackTo: the group is not on the stack; nothing was closed");
    return;
  }
  bool popped = false;
  bool removedFromCurrent = false;
  while (!Pages.empty() && IsOnStack(group)) {
    UIPagePtr page = Pages.back();
    if (page->groups.empty()) {
      Pages.pop_back();
      popped = true;
      // The flag concerns only the page now on top, so it starts afresh whenever a page goes.
      removedFromCurrent = false;
      continue;
    }
    if (page->groups.back() == group) break;
    UIGroupPtr top = page->groups.back();
    page->groups.pop_back();
    top->closed_ = true;
    removedFromCurrent = true;
    top->SendLeaveStack();
    top->Despawn(destroy);
    if (page->groups.empty()) {
      RemoveAnyInStack(Pages, page);
      popped = true;
      removedFromCurrent = false;
    }
  }
  if (Pages.empty()) return;
  if (popped) {
    UIPagePtr current = Pages.back();
    current->Show();
    current->SendDeCover();
  }
  // An uncover handler just above may have closed the target.
  if (removedFromCurrent && !group->closed()) group->SendDeOverlay();
  UpdateCanvasOrderIfAny();
}

void UIStack::BackSpecified(const UIGroupPtr& group, bool destroy) {
  // An empty stack is the caller's mistake whatever the group: raised before anything else.
  if (Pages.empty()) throw std::logic_error("[UIStack] BackSpecified on an empty stack");
  if (!group || group->closed()) return;
  const UIPagePtr& current = Pages.back();
  // The topmost group goes through Back, so in this case what lies beneath is resumed after all.
  if (!current->groups.empty() && current->groups.back() == group) {
    Back(destroy);
    return;
  }
  for (auto it = Pages.rbegin(); it != Pages.rend(); ++it) {
    // A copy of the pointer, since removing the page from Pages invalidates the iterator; the loop
    // ends right after.
    UIPagePtr page = *it;
    auto g = std::find(page->groups.begin(), page->groups.end(), group);
    if (g == page->groups.end()) continue;
    page->groups.erase(g);
    if (page->groups.empty()) RemoveAnyInStack(Pages, page);
    break;
  }
  group->closed_ = true;
  group->SendLeaveStack();
  group->Despawn(destroy);
  UpdateCanvasOrderIfAny();
}

// ---------------------------------------------------------------- sorting orders

void UIStack::UpdateCanvasOrder() {
  // Tested first, so a stack without per-object canvases does not raise even when empty.
  if (!CreateCanvasPerObject) return;
  if (Pages.empty()) throw std::logic_error("[UIStack] UpdateCanvasOrder on an empty stack");
  if (!ThisCanvas) ThisCanvas = GetComponent<engine::ui::Canvas>();
  const engine::ui::Canvas* base = ThisCanvas.Get();
  const int baseOrder = base ? base->sortingOrder : 0;
  const std::string layer = base ? base->sortingLayerName : std::string("Default");
  // Counts across all groups of the page. With a base order of 100 and an offset of 20, three
  // visible canvases get 100, 120 and 140; an inactive one is passed over and leaves no gap.
  int n = 0;
  for (const auto& group : Pages.back()->groups)
    for (auto& item : group->Items) {
      engine::Object* instance = item.Instance.Get();
      engine::ui::Canvas* canvas = item.InstanceCanvas.Get();
      if (!instance || !instance->activeSelf() || !canvas) continue;
      canvas->overrideSorting = true;
      canvas->sortingLayerName = layer;
      canvas->sortingOrder = baseOrder + CanvasSortOffset * n;
      ++n;
    }
}

// For use after closing, when the stack may be empty and UpdateCanvasOrder would raise.
void UIStack::UpdateCanvasOrderIfAny() {
  if (!Pages.empty()) UpdateCanvasOrder();
}

// ---------------------------------------------------------------- queries

bool UIStack::IsDialogShow() const {
  return !Pages.empty() && Pages.back()->groups.size() > 1;
}

void UIStack::AnswerDialogProbe() {
  // The probe may outlive this stack; through the handle it then answers false.
  engine::Ref<UIStack> self(this);
  UI::Timer::SetDialogProbe([self] {
    const UIStack* stack = self.Get();
    return stack && stack->IsDialogShow();
  });
}

bool UIStack::IsOnStack(const UIGroupPtr& group) const {
  if (!group) return false;
  for (const auto& page : Pages)
    if (page->Contains(group)) return true;
  return false;
}

// Climbs from the object through its parents and asks each stack found on the way, so with nested
// stacks the nearest one answers. A stack that is not on the object or above it is not searched.
UIGroupPtr UIStack::GroupOf(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->parent())
    for (UIStack* stack : o->GetComponents<UIStack>())
      for (const auto& page : stack->Pages)
        for (const auto& group : page->groups)
          for (const auto& item : group->Items)
            if (const engine::Object* instance = item.Instance.Get())
              if (object.IsChildOf(instance)) return group;
  return nullptr;
}

void UIStack::CloseGroupOf(engine::Object& object) {
  if (UIGroupPtr group = GroupOf(object)) group->BackThis();
}

template <typename T>
bool UIStack::RemoveAnyInStack(std::vector<T>& stack, const T& element) {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (*it == element) {
      // A reverse iterator's base() is one past its element, hence the step first. Removing A from
      // A, B, A erases the last one and leaves A, B.
      stack.erase(std::next(it).base());
      return true;
    }
  return false;
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::UIStack, "UIStack")
    .base<QUI::UIPool>()
    .field("CreateGroupGameObject", &QUI::UIStack::CreateGroupGameObject)
    .field("CreateCanvasPerObject", &QUI::UIStack::CreateCanvasPerObject)
    .field("CanvasSortOffset", &QUI::UIStack::CanvasSortOffset)
    .field("AnswersDialogProbe", &QUI::UIStack::AnswersDialogProbe);
