// Back, menu and home buttons and the back key's shield.
#include "ui/focus/FocusCancelItem.h"

#include <algorithm>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace QPlugin::Focus {

namespace {

// Keeps four kinds of components in the focus manager's lists while they are enabled, and turns
// key events into clicks on their objects. OnEnable appends through Join and OnDisable removes
// through Leave, so list order is the order of enabling. The cancel item additionally looks up its
// root, some frames after it was enabled.
template <typename T>
void Join(std::vector<engine::Ref<T>>& list, T* self) {
  list.push_back(self);
}
template <typename T>
void Leave(std::vector<engine::Ref<T>>& list, T* self) {
  // Dead references are swept out along the way. The remaining entries keep their order, which
  // decides who acts.
  std::erase_if(list, [self](const engine::Ref<T>& r) { return r.Get() == self || !r; });
}

}  // namespace

void FocusCancelItem::OnEnable() {
  if (FocusManager* m = FocusManager::Ins()) Join(m->CancelItems, this);
  StartTask(LookUpRoot());
}

void FocusCancelItem::OnDisable() {
  if (FocusManager* m = FocusManager::Existing()) Leave(m->CancelItems, this);
}

engine::Task FocusCancelItem::LookUpRoot() {
  // Until these two frames have passed, `Root` can still be empty unless it was set as a field.
  co_await engine::WaitFrames(2);
  FindRoot();
}

void FocusCancelItem::FindRoot() {
  // A root already set is kept, so enabling again, even under another parent, does not replace it.
  if (!Root) Root = GetComponentInParent<FocusRoot>();
}

void FocusCancelItem::OnBackUp() {
  FocusManager* m = FocusManager::Existing();
  // Without a manager there is no click either, unlike the menu and home items, which click
  // unconditionally.
  if (m && m->ClickEnable) engine::ui::ExecuteEvents::Click(&object());
}

void FocusShieldCancelItem::OnEnable() {
  if (FocusManager* m = FocusManager::Ins()) Join(m->ShieldCancelItems, this);
}
void FocusShieldCancelItem::OnDisable() {
  if (FocusManager* m = FocusManager::Existing()) Leave(m->ShieldCancelItems, this);
}

void FocusMenuItem::OnEnable() {
  if (FocusManager* m = FocusManager::Ins()) Join(m->MenuItems, this);
}
void FocusMenuItem::OnDisable() {
  if (FocusManager* m = FocusManager::Existing()) Leave(m->MenuItems, this);
}
void FocusMenuItem::OnMenu() {
  engine::ui::ExecuteEvents::Click(&object());
}

void FocusHomeItem::OnEnable() {
  if (FocusManager* m = FocusManager::Ins()) Join(m->HomeItems, this);
}
void FocusHomeItem::OnDisable() {
  if (FocusManager* m = FocusManager::Existing()) Leave(m->HomeItems, this);
}
void FocusHomeItem::OnHome() {
  engine::ui::ExecuteEvents::Click(&object());
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusCancelItem, "FocusCancelItem")
    .field("Root", &QPlugin::Focus::FocusCancelItem::Root);
ENGINE_COMPONENT(QPlugin::Focus::FocusShieldCancelItem, "FocusShieldCancelItem");
ENGINE_COMPONENT(QPlugin::Focus::FocusMenuItem, "FocusMenuItem");
ENGINE_COMPONENT(QPlugin::Focus::FocusHomeItem, "FocusHomeItem");
