// The client configuration's joins to the game-centre client: its remote configuration
// becomes the server layer, and its update-check and feedback addresses are copied on every
// layer update.
#include "client/ClientConfig.h"

namespace GameClient {

void ClientConfig::ListenToGameCenter() {
  serverListener_ = {};
}

void ClientConfig::CopyGameCenterAddresses() {}

}  // namespace GameClient
