// The eighth-slot button of the in-game page: its "+" part offers the slot while the bar takes
// seven tiles, and hides once the slot was bought (the client event AddCell). A click while
// the bar takes seven opens the add-slot dialog.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ExtraCell : public engine::Component {
 public:
  engine::Ref<engine::Object> Add;

  void OnEnable() override;
  void OnDisable() override;
  void OnAddClick();

 private:
  int listener_ = 0;
};
