// Localizing a text widget from its key, and the two debug commands.
#include "foundation/localization/TextHelper.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace QLocalization {

void TextHelper::Awake() {
  // An empty Key leaves the widget's text as it is, instead of looking up an empty key. A key
  // missing from the table shows as the key itself.
  auto* text = GetComponent<engine::ui::Text>();
  if (text && !Key.empty()) text->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugRecover() {
  // Fills only an empty widget, so a localized text is not overwritten; DebugClean first makes it
  // empty.
  auto* text = GetComponent<engine::ui::Text>();
  if (text && text->text().empty()) text->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
  // Does not touch Key or OriginStringValue, which is what lets DebugRecover bring the text back.
  // The font is not restored.
  if (auto* text = GetComponent<engine::ui::Text>()) {
    text->SetFont(nullptr);
    text->SetText("");
  }
}

}  // namespace QLocalization

ENGINE_COMPONENT(QLocalization::TextHelper, "TextHelper")
    .field("Key", &QLocalization::TextHelper::Key)
    .field("OriginStringValue", &QLocalization::TextHelper::OriginStringValue)
    .method("DebugRecover", &QLocalization::TextHelper::DebugRecover)
    .method("DebugClean", &QLocalization::TextHelper::DebugClean);
