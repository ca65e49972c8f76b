// TextFontFix: while it exists, passes every font-rebuilt notice to the TextFontReassign
// components of its object and its children (inactive ones too).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace QPlugin::UI {

class TextFontFix : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override { subscription_.Remove(); }

 private:
  engine::Subscription subscription_;
};

}  // namespace QPlugin::UI
