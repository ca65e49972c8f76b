// The remove-ads button: opens the no-ads dialog outside a remove-ads window and, during one,
// shows the seconds left in `timeText`.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace UI {

class AdService;

class NoAdBtn : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Ref<engine::ui::Text> timeText;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnRemoveAdsChange(std::int64_t left);

 private:
  // The service subscribed to, so that a later registry is never unsubscribed by mistake.
  AdService* subscribed_ = nullptr;
  int listener_ = 0;
};

}  // namespace UI
