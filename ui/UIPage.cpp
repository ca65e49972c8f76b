/*
 * Forwards pause, resume and visibility changes to the items of a page, bottom group first. The
 * four walks share one pattern: they copy the group pointers before calling out, so a handler that
 * closes a group can't break the loop, and the shared pointers keep that group alive until the
 * walk ends.
 */
#include "ui/UIPage.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace QUI {

void UIPage::SendBeenCover() {
  // A group added during the walk is not in this copy and gets no call from it.
  const std::vector<UIGroupPtr> snapshot(groups.begin(), groups.end());
  for (const auto& g : snapshot)
    for (auto& item : g->Items)
      if (item.alive()) item.SendBeenCover();
}

void UIPage::SendDeCover() {
  const std::vector<UIGroupPtr> snapshot(groups.begin(), groups.end());
  for (const auto& g : snapshot)
    for (auto& item : g->Items)
      if (item.alive()) item.SendDeCover();
}

void UIPage::Show() {
  const std::vector<UIGroupPtr> snapshot(groups.begin(), groups.end());
  for (const auto& g : snapshot)
    for (auto& item : g->Items)
      if (engine::Object* o = item.Instance.Get()) o->SetActive(true);
}

void UIPage::Hide() {
  const std::vector<UIGroupPtr> snapshot(groups.begin(), groups.end());
  for (const auto& g : snapshot)
    for (auto& item : g->Items)
      if (engine::Object* o = item.Instance.Get()) o->SetActive(false);
}

bool UIPage::Contains(const UIGroupPtr& group) const {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace QUI
