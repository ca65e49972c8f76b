/*
 * Sets its object's visibility from one configuration flag, at start and again on each change
 * notice. The listener is added in Start and removed in OnDestroy, and the returned id links the
 * two.
 */
#include "screens/NetControlBtn.h"

#include "client/Client.h"
#include "engine/core/Ref.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::NetControlBtn, "NetControlBtn").field("btnType", &UI::NetControlBtn::btnType);

namespace UI {

namespace {
GameClient::ClientConfig* Config() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Config.get() : nullptr;
}
}  // namespace

void NetControlBtn::Start() {
  Apply();
  if (GameClient::ClientConfig* config = Config()) {
    engine::Ref<NetControlBtn> self(this);
    listener_ = config->OnChange.AddListener([self] {
      if (NetControlBtn* b = self.Get()) b->Apply();
    });
  }
}

void NetControlBtn::OnDestroy() {
  if (GameClient::ClientConfig* config = Config(); config && listener_)
    config->OnChange.RemoveListener(listener_);
  listener_ = 0;
}

void NetControlBtn::Apply() {
  GameClient::ClientConfig* config = Config();
  // Hidden is the default: without a configuration, or with a btnType that matches no case, the
  // flag stays false.
  bool on = false;
  if (config) {
    switch (btnType) {
      case NetBtnType::Feedback:
        on = config->SupportFeedback;
        break;
      case NetBtnType::CDKey:
        on = config->SupportCDKey;
        break;
      case NetBtnType::SNS:
        on = config->SupportSNS;
        break;
      case NetBtnType::MoreGame:
        on = config->SupportMoreGame;
        break;
    }
  }
  // Hiding the object does not drop the listener, since removal happens in OnDestroy; a later
  // configuration change can therefore show the button again.
  object().SetActive(on);
}

}  // namespace UI
