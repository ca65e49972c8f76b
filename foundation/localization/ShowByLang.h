// ShowByLang: shows or hides objects by the current language, once, when it is created. With
// `show` set, the targets are active exactly when the language is one of `langs`; with it
// cleared, exactly when it is not. No targets: its own object. A later change of language does
// not re-run it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/localization/LanguageEnum.h"

namespace engine {
class Object;
}

namespace QPlugin::Localization {

class ShowByLang : public engine::Component {
 public:
  std::vector<LanguageEnum> langs;
  bool show = true;
  std::vector<engine::Ref<engine::Object>> Targets;

  void Awake() override;
};

}  // namespace QPlugin::Localization
