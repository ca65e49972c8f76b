// TextHelper: localizes the UI text on its object from `Key` when it is created. The two debug
// commands put the original text back into an emptied widget, or empty it and drop its font.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace QLocalization {

class TextHelper : public engine::Component {
 public:
  std::string Key;
  std::string OriginStringValue;

  void Awake() override;
  void DebugRecover();
  void DebugClean();
};

}  // namespace QLocalization
