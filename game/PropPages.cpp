/*
 * Passes each request to the opener plugged in for it, with a fallback when that opener is empty.
 * All calls share the one set of openers held by Current.
 */
#include "game/PropPages.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "ui/UIStack.h"

namespace {
PropPages::Openers& Current() {
  static PropPages::Openers openers;
  return openers;
}
}  // namespace

void PropPages::Use(Openers openers) {
  Current() = std::move(openers);
}

void PropPages::OpenShop(ItemType type) {
  if (Current().shop) return Current().shop(type);
  engine::LogInfo("[ShopDialog] Show type=" + std::to_string(static_cast<int>(type)));
}

void PropPages::OpenAddSlot() {
  if (Current().addSlot) return Current().addSlot();
  engine::LogInfo("[AddSquareBarDialog] Show");
}

void PropPages::CloseDialog(engine::Object* dialog) {
  // The opener takes a reference, so null must stop here.
  if (!dialog) return;
  if (Current().closeDialog) return Current().closeDialog(*dialog);
  QUI::UIStack::CloseGroupOf(*dialog);
}

void PropPages::CloseGuide() {
  if (Current().closeGuide) return Current().closeGuide();
}

void PropPages::ShowVideo(std::function<void()> watched) {
  if (Current().video) return Current().video(std::move(watched));
  // `watched` is dropped without being run, so no reward follows.
  engine::LogInfo("[PropPages] no video service: nothing watched");
}
