// One page of the stack: its groups, bottom group first.
#pragma once

#include <list>
#include <memory>

#include "ui/UIGroup.h"

namespace QUI {

class UIPage {
 public:
  // OnUIPause(true) / OnUIResume(true) to every item of every group, groups bottom to top;
  // walks a copy, so handlers may open and close pages meanwhile.
  void SendBeenCover();
  void SendDeCover();
  // Activates every live instance of the page.
  void Show();
  // Deactivates every live instance of the page.
  void Hide();
  bool Contains(const UIGroupPtr& group) const;

  std::list<UIGroupPtr> groups;
};

using UIPagePtr = std::shared_ptr<UIPage>;

}  // namespace QUI
