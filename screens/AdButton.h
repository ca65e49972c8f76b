// The watch-a-video coin button: pays MiscConfig::AdToCoin coins when the video was watched
// to the end (or opens the coin dialog first, when `openDialog`). The dialog it sits on holds
// the level meanwhile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace UI {

class AdButton : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  bool openDialog = true;
  bool close = false;
  std::string local;

  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace UI
