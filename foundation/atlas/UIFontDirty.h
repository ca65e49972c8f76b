// UIFontDirty: the single component that turns font-rebuilt notices into one rebuild of the
// texts using each rebuilt font, after the frame's updates: several rebuilds of one font within
// a frame cost one text rebuild. A second instance destroys its own object when it is created.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Font.h"

class UIFontDirty : public engine::Component {
 public:
  struct FontUpdateNode {
    bool m_FontTextureRebuilt = false;
    std::weak_ptr<engine::ui::Font> m_FontRebuilt;
  };

  static UIFontDirty* Instance() { return m_Instance.Get(); }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  const std::vector<FontUpdateNode>& FontUpdateList() const { return m_FontUpdateList; }

 private:
  void OnFontRebuilt(const engine::ui::FontPtr& font);

  static inline engine::Ref<UIFontDirty> m_Instance;
  std::vector<FontUpdateNode> m_FontUpdateList;
  std::function<void(engine::World&, const engine::ui::FontPtr&)> m_RebuildForFont;
  engine::Subscription subscription_;
};
