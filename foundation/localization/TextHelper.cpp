// Localizing a text widget from its key, and the two debug commands.
#include "foundation/localization/TextHelper.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace QLocalization {

void TextHelper::Awake() {
  auto* text = GetComponent<engine::ui::Text>();
  if (text && !Key.empty()) text->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugRecover() {
  auto* text = GetComponent<engine::ui::Text>();
  if (text && text->text().empty()) text->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
  if (auto* text = GetComponent<engine::ui::Text>()) {
    text->SetFont(nullptr);
    text->SetText("");
  }
}

ENGINE_COMPONENT(TextHelper, "TextHelper")
    .field("Key", &TextHelper::Key)
    .field("OriginStringValue", &TextHelper::OriginStringValue)
    .method("DebugRecover", &TextHelper::DebugRecover)
    .method("DebugClean", &TextHelper::DebugClean);

}  // namespace QLocalization
