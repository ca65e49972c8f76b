// A marker component without behaviour.
#pragma once

#include "engine/core/Component.h"

class SampleAnimation : public engine::Component {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~SampleAnimation() override;
};
