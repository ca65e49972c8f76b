// Coalescing font rebuilds into one text rebuild per frame.
#include "foundation/atlas/UIFontDirty.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"

void UIFontDirty::Awake() {
  // The first live instance stays. A later one destroys its whole object, not just this component,
  // and returns before it can take over m_Instance.
  if (UIFontDirty* live = m_Instance.Get(); live && live != this) {
    world().Destroy(&object());
    return;
  }
  m_Instance = this;
}

void UIFontDirty::Start() {
  subscription_ = engine::ui::Font::OnTextureRebuilt(
      [this](const engine::ui::FontPtr& f) { OnFontRebuilt(f); });
  // Until this is set, LateUpdate does nothing.
  m_RebuildForFont = &engine::ui::Text::RebuildForFont;
}

void UIFontDirty::OnFontRebuilt(const engine::ui::FontPtr& font) {
  // One node per font: three notices for a font within a frame only set its flag again, and
  // LateUpdate rebuilds its texts once.
  for (FontUpdateNode& node : m_FontUpdateList) {
    if (node.m_FontRebuilt.lock() == font) {
      node.m_FontTextureRebuilt = font != nullptr;
      return;
    }
  }
  m_FontUpdateList.push_back({font != nullptr, font});
}

void UIFontDirty::LateUpdate() {
  if (!m_RebuildForFont) return;
  for (FontUpdateNode& node : m_FontUpdateList) {
    if (!node.m_FontTextureRebuilt) continue;
    if (engine::ui::FontPtr font = node.m_FontRebuilt.lock()) m_RebuildForFont(world(), font);
    // Cleared after the rebuild, so a notice for the same font raised during it does not cause
    // another one next frame. The node stays for reuse while the font lives.
    node.m_FontTextureRebuilt = false;
  }
  // Fonts that no longer exist have nothing left to rebuild.
  std::erase_if(m_FontUpdateList,
                [](const FontUpdateNode& n) { return n.m_FontRebuilt.expired(); });
}

void UIFontDirty::OnDestroy() {
  subscription_.Remove();
  // A duplicate destroyed from Awake also comes through here and must not clear the live instance.
  if (m_Instance.Get() == this) m_Instance.Reset();
}

ENGINE_COMPONENT(UIFontDirty, "UIFontDirty");
