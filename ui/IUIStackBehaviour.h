// What a page component hears from the page stack while its group is on the stack. Any
// component on the root object of an opened instance that implements this gets the calls;
// components on child objects get none.
#pragma once

#include "ui/UIArgs.h"

namespace QUI {

class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;
  // The group entered the stack; `args` as given to Cover/Overlay (empty when none).
  virtual void OnUIShow(const UIArgs& args) = 0;
  // The group is leaving the stack.
  virtual void OnUIClose() = 0;
  // Something opened above: `cover` true when a new page hid this one, false when a group
  // was overlaid on this one in the same page (it stays visible).
  virtual void OnUIPause(bool cover) = 0;
  // What was above closed: `fromCover` true when this page is the current one again.
  virtual void OnUIResume(bool fromCover) = 0;
};

}  // namespace QUI
