// Showing or hiding targets by the current language, once.
#include "foundation/localization/ShowByLang.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/Localization.h"

namespace QPlugin::Localization {

void ShowByLang::Awake() {
  // With empty `langs` nothing is listed, so `show` set hides the targets and `show` cleared
  // displays them.
  const bool listed =
      std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  const bool active = show ? listed : !listed;
  // The component's own object is switched only when there are no targets; otherwise it keeps its
  // state.
  if (Targets.empty()) {
    object().SetActive(active);
    return;
  }
  // References whose object is gone are passed over.
  for (const auto& target : Targets)
    if (engine::Object* o = target.Get()) o->SetActive(active);
}

}  // namespace QPlugin::Localization

ENGINE_COMPONENT(QPlugin::Localization::ShowByLang, "ShowByLang")
    .field("langs", &QPlugin::Localization::ShowByLang::langs)
    .field("show", &QPlugin::Localization::ShowByLang::show)
    .field("Targets", &QPlugin::Localization::ShowByLang::Targets);
