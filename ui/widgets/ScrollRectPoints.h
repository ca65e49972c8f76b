// Page-indicator dots: each child of this object is a dot whose first child marks the
// current page.
#pragma once

#include "engine/core/Component.h"

class ScrollRectPoints : public engine::Component {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~ScrollRectPoints() override;
  // Shows the mark of dot `index` only (an index outside the dots hides every mark).
  void SetPageIndex(int index);
};
