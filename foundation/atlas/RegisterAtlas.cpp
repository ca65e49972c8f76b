#include "foundation/atlas/RegisterAtlas.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/atlas/ImageSpriteReassign.h"
#include "foundation/atlas/RawImagePot.h"
#include "foundation/atlas/TextFontFix.h"
#include "foundation/atlas/TextFontReassign.h"
#include "foundation/atlas/UIFontDirty.h"

void RegisterAtlas() {
  engine::RegisterComponent<QPlugin::UI::ImageSpriteReassign>();
  engine::RegisterComponent<RawImagePot>();
  engine::RegisterComponent<QPlugin::UI::TextFontFix>();
  engine::RegisterComponent<QPlugin::UI::TextFontReassign>();
  engine::RegisterComponent<UIFontDirty>();
}
