// The mark on the top object of a page, dialog or panel that groups the focus items below it.
// The root with the highest PriorityLevel owns the focus; roots sharing a non-zero RootLayer
// (at priority 0 or less) are navigated as one list. No behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace QPlugin::Focus {

class FocusRoot : public engine::Component {
 public:
  ~FocusRoot() override;
  int PriorityLevel = 0;
  int RootLayer = 0;
};

}  // namespace QPlugin::Focus
