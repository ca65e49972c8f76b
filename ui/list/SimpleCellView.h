// The base of the screens' cell views: a component that implements ISimpleCellView with an
// empty UpdateCell, so a row overrides only the fill it needs.
#pragma once

#include "engine/core/Component.h"
#include "ui/list/ISimpleCellView.h"

class SimpleCellView : public engine::Component, public ISimpleCellView {
 public:
  ~SimpleCellView() override;
  void UpdateCell(engine::RecyclingScrollView::CellHolder& /*holder*/,
                  const std::any& /*data*/) override {}
};
