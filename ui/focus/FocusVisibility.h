// Two switches for things that only make sense with, or without, focus navigation: when its
// object is enabled, DisableOnFocusable hides it while navigation is on, EnableOnFocusable
// hides it while navigation is off. They decide only at that moment.
#pragma once

#include "engine/core/Component.h"

namespace QPlugin::Focus {

class DisableOnFocusable : public engine::Component {
 public:
  void OnEnable() override;
};

class EnableOnFocusable : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace QPlugin::Focus
