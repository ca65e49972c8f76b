/*
 * Registers the component types for localized sprites, fonts and font refreshes, so that templates
 * can use them. The UI and localization types they build on are registered first.
 */
#include "foundation/atlas/RegisterAtlas.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/ImageSpriteReassign.h"
#include "foundation/atlas/RawImagePot.h"
#include "foundation/atlas/TextFontFix.h"
#include "foundation/atlas/TextFontReassign.h"
#include "foundation/atlas/UIFontDirty.h"
#include "foundation/localization/RegisterLocalization.h"

void RegisterAtlas() {
  // What this module's types and templates use from the modules below it first.
  engine::ui::RegisterComponents();
  RegisterLocalization();

  // Naming a type here also links in the file that describes its fields and methods, so a new
  // component of this module needs its own line.
  engine::RegisterComponent<QPlugin::UI::ImageSpriteReassign>();
  engine::RegisterComponent<RawImagePot>();
  engine::RegisterComponent<QPlugin::UI::TextFontFix>();
  engine::RegisterComponent<QPlugin::UI::TextFontReassign>();
  engine::RegisterComponent<UIFontDirty>();
}
