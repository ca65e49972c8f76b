// The expanding settings button of the main board: a click opens or folds its panel (the
// panel's height between 0 and its full size over 0.3 s) and turns its arrow.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SettingBtn : public QUI::UIBehaviour {
 public:
  static constexpr float kDuration = 0.3f;

  engine::Ref<engine::ui::RectTransform> expandObj;
  engine::Ref<engine::Object> icon;
  engine::Vector2 _originSize{0, 0};  // the panel's full size; its size at start when 0

  void Awake() override;
  void OnClick();
  bool IsExpand() const { return _isExpand; }

 private:
  bool _isExpand = false;
};

}  // namespace UI
