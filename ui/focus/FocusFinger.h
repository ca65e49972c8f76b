// The pointer drawn on the focused item: it glides to the item's focus position (×15 per
// second of real time, so a paused game still shows it moving) or jumps there once when the
// item asks not to glide. It keeps following the last item handed to it until that dies.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Singleton.h"

namespace QPlugin::Focus {

class FocusItem;

class FocusFinger : public Singleton<FocusFinger> {
 public:
  // What moves; when not set, the first child's rectangle (templates name no rectangles).
  engine::Ref<engine::ui::RectTransform> traContent;

  static constexpr float kGlide = 15;

  void SetData(FocusItem* item);
  void SetPositionDir(engine::Vector2 pos);
  FocusItem* item() const { return _item.Get(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<FocusItem> _item;
};

}  // namespace QPlugin::Focus
