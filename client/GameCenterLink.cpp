// The client configuration's joins to the game-centre client: its remote configuration
// becomes the server layer, and its update-check and feedback addresses are copied on every
// layer update.
#include "backend/gamecenter/QGameCenter.h"
#include "client/ClientConfig.h"

namespace GameClient {

void ClientConfig::ListenToGameCenter() {
  serverListener_ = QPlugin::QGameCenter::QGameCenter::OnConfigInited.Subscribe(
      [this](const JObjectPtr& config) { UpdateServerConfig(config); });
}

void ClientConfig::CopyGameCenterAddresses() {
  CheckUpdateURL = QPlugin::QGameCenter::QGameCenter::CheckUpdateURL();
  FeedbackURL = QPlugin::QGameCenter::QGameCenter::FeedBackURL();
}

}  // namespace GameClient
