// DestroyOnAwake: destroys its object as soon as it is created (placeholders of the editor).
#pragma once

#include "engine/core/Component.h"

namespace TeskUtility {

class DestroyOnAwake : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace TeskUtility
