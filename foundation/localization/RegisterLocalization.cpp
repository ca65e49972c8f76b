#include "foundation/localization/RegisterLocalization.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextHelper.h"

void RegisterLocalization() {
  engine::RegisterComponent<QPlugin::Localization::ShowByLang>();
  engine::RegisterComponent<QLocalization::TextHelper>();
}
