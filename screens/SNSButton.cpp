/*
 * Connects one social network per button and remembers the result. Start restores the saved flag,
 * a click asks the native side, and SetIconState applies either outcome.
 */
#include "screens/SNSButton.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "ui/CommonTip.h"
#include "ui/widgets/UGUIGrey.h"

ENGINE_COMPONENT(UI::SNSButton, "SNSButton").field("type", &UI::SNSButton::type);

namespace UI {

using QPlugin::Security::PlayerPrefsAES;

std::string SNSButton::TypeName(SNSType type) {
  // Any value other than Google yields "Facebook", and Key builds the saved setting's name from
  // this text.
  return type == SNSType::Google ? "Google" : "Facebook";
}

void SNSButton::Start() {
  icon_ = object().GetComponent<engine::ui::Image>();
  SetIconState(PlayerPrefsAES::GetBool(Key(type)));
}

void SNSButton::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
  if (connected_) return;
  GameClient::Client* host = GameClient::Client::Ins();
  if (!host || !host->Native) {
    CommonTip::Show("Connect Failed!");
    return;
  }
  engine::Ref<SNSButton> self(this);
  // Copied so that the answer can be saved under the right key even after the button is destroyed.
  const SNSType t = type;
  host->Native->ConnectSNS(TypeName(t), [self, t](const QPlugin::Data::Json::JObjectPtr& answer) {
    if (answer && answer->At("Status")->OptBool(false)) {
      PlayerPrefsAES::SetBool(Key(t), true);
      if (SNSButton* b = self.Get()) b->SetIconState(true);
    } else {
      CommonTip::Show("Connect Failed!");
    }
  });
}

void SNSButton::SetIconState(bool connected) {
  connected_ = connected;
  if (engine::ui::Image* img = icon_.Get()) {
    UGUIGrey::SetGreyMaterial(img, connected);
    // A connected icon also stops taking pointer hits; connected_ still guards the click handler
    // itself.
    img->raycastTarget = !connected;
  }
}

}  // namespace UI
