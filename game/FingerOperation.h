// The pointer handler on a tile's hit area: click, entry and exit go to the tile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class SquareCell;

class FingerOperation : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
 public:
  engine::Ref<SquareCell> cell;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;
};
