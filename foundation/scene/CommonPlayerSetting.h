// CommonPlayerSetting: sets the application's target frame rate and keep-awake switch when it
// is created.
#pragma once

#include "engine/core/Component.h"

namespace TeskUtility {

class CommonPlayerSetting : public engine::Component {
 public:
  int targetFrameRate = 60;
  bool neverSleep = true;

  void Awake() override;
};

}  // namespace TeskUtility
