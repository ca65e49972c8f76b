#include "foundation/localization/RegisterLocalization.h"

#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextHelper.h"
#include "engine/template/ComponentRegistry.h"

void RegisterLocalization() {
  engine::RegisterComponent<QPlugin::Localization::ShowByLang>();
  engine::RegisterComponent<QLocalization::TextHelper>();
}
