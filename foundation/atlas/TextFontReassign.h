// TextFontReassign: when created, gives the text on its object the font resource `fontPath`
// through the language-aware loader (one shared font object per resource, see FontLibrary).
// UpdateFont tells the text that its font's glyphs changed when it uses that font.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace QPlugin::UI {

class TextFontReassign : public engine::Component {
 public:
  std::string fontPath;
  engine::Ref<engine::ui::Text> text;

  void Awake() override { ReAssign(); }
  void ReAssign();
  void UpdateFont(const engine::ui::FontPtr& font);
};

}  // namespace QPlugin::UI
