// Page-indicator dots.
#include "ui/widgets/ScrollRectPoints.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

void ScrollRectPoints::SetPageIndex(int index) {
  // All dots are visited, so the earlier mark goes off without the previous index being kept. A
  // dot without a child is skipped.
  const auto dots = object().children();
  for (size_t i = 0; i < dots.size(); ++i)
    if (engine::Object* mark = dots[i]->GetChild(0)) mark->SetActive(static_cast<int>(i) == index);
}

ScrollRectPoints::~ScrollRectPoints() = default;

ENGINE_COMPONENT(ScrollRectPoints, "ScrollRectPoints")
    .method("SetPageIndex", &ScrollRectPoints::SetPageIndex);
