// Re-binding a text to a localized font, and refreshing it.
#include "foundation/atlas/TextFontReassign.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/atlas/FontLibrary.h"
#include "foundation/localization/LResources.h"

namespace QPlugin::UI {

void TextFontReassign::ReAssign() {
  if (!text) text = GetComponent<engine::ui::Text>();
  engine::ui::Text* target = text.Get();
  if (!target) return;
  engine::AssetPtr asset =
      QPlugin::Localization::LResources::Load(fontPath, engine::ResourceKind::Font);
  // Keyed by the loaded asset's name rather than fontPath, so texts whose paths resolve to one
  // resource share one Font. When nothing is loaded the text's font is set to null.
  target->SetFont(asset ? FontLibrary::Of(world()).Get(asset->Name()) : nullptr);
}

// Relies on ReAssign having filled `text`; it does not search for one itself. Fonts are compared
// by identity, and the null check keeps a text without a font from matching a null notice.
void TextFontReassign::UpdateFont(const engine::ui::FontPtr& font) {
  engine::ui::Text* target = text.Get();
  if (target && font && target->font() == font) target->FontTextureChanged();
}

}  // namespace QPlugin::UI

ENGINE_COMPONENT(QPlugin::UI::TextFontReassign, "TextFontReassign")
    .field("fontPath", &QPlugin::UI::TextFontReassign::fontPath)
    .field("text", &QPlugin::UI::TextFontReassign::text)
    .method("ReAssign", &QPlugin::UI::TextFontReassign::ReAssign);
