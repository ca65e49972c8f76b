// Passing font-rebuilt notices to the re-bound texts below.
#include "foundation/atlas/TextFontFix.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "foundation/atlas/TextFontReassign.h"

namespace QPlugin::UI {

void TextFontFix::Awake() {
  // The children are looked up at each notice, so texts added after Awake are reached too. The
  // callback holds a bare `this`, which is why OnDestroy has to remove the subscription.
  subscription_ = engine::ui::Font::OnTextureRebuilt([this](const engine::ui::FontPtr& font) {
    for (TextFontReassign* r : object().GetComponentsInChildren<TextFontReassign>(true))
      r->UpdateFont(font);
  });
}

}  // namespace QPlugin::UI

ENGINE_COMPONENT(QPlugin::UI::TextFontFix, "TextFontFix");
