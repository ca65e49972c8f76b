// Turns the Android back key into the Android side's "quit" (which decides whether to ask
// and leave). Does nothing on other platforms.
#pragma once

#include "engine/core/Component.h"

namespace GameClient {

class NativeBackPress : public engine::Component {
 public:
  void Update() override;
};

}  // namespace GameClient
