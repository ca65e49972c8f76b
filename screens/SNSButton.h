// A button that connects the player to a social network through the Android side
// ("connectSNS" with the network's name). A connected network is saved (enciphered settings,
// "SNS_Facebook" / "SNS_Google") and its button is greyed out and ignores clicks, also in
// later runs. A failed or empty answer shows "Connect Failed!" and changes nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace UI {

enum class SNSType : int { Facebook = 0, Google = 1 };

class SNSButton : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  static std::string TypeName(SNSType type);
  // The settings key of a network's connected flag.
  static std::string Key(SNSType type) { return "SNS_" + TypeName(type); }

  SNSType type = SNSType::Facebook;

  void Start() override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void SetIconState(bool connected);
  bool Connected() const { return connected_; }

 private:
  engine::Ref<engine::ui::Image> icon_;
  bool connected_ = false;
};

}  // namespace UI
