#include "foundation/localization/RegisterLocalization.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextHelper.h"

void RegisterLocalization() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();

  engine::RegisterComponent<QPlugin::Localization::ShowByLang>();
  engine::RegisterComponent<QLocalization::TextHelper>();
}
