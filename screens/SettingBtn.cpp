/*
 * Animates a panel's height between 0 and the full height that Awake has settled, and turns the
 * arrow on the same click.
 */
#include "screens/SettingBtn.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

ENGINE_COMPONENT(UI::SettingBtn, "SettingBtn")
    .field("expandObj", &UI::SettingBtn::expandObj)
    .field("icon", &UI::SettingBtn::icon)
    .field("_originSize", &UI::SettingBtn::_originSize)
    .method("OnClick", &UI::SettingBtn::OnClick);

namespace UI {

void SettingBtn::Awake() {
  engine::ui::RectTransform* panel = expandObj.Get();
  if (!panel) return;
  // Measured before the next line folds the panel. The other way round, the full height would be
  // read as 0 and opening would show nothing.
  if (_originSize.x == 0 && _originSize.y == 0) _originSize = panel->sizeDelta();
  panel->SetSizeDelta({_originSize.x, 0});
}

void SettingBtn::OnClick() {
  _isExpand = !_isExpand;
  if (engine::ui::RectTransform* panel = expandObj.Get()) {
    engine::Ref<engine::ui::RectTransform> ref(panel);
    // The height to reach follows the state just flipped, while the getter below gives the present
    // height. Both lambdas test their reference, since the panel may be gone before the tween
    // ends.
    const float to = _isExpand ? _originSize.y : 0.0f;
    engine::tweens::To<float>([ref] { return ref ? ref->sizeDelta().y : 0.0f; },
                              [ref](const float& h) {
                                if (engine::ui::RectTransform* r = ref.Get())
                                  r->SetSizeDelta({r->sizeDelta().x, h});
                              },
                              to, kDuration)
        .SetTarget(engine::tweens::TargetId(panel));
  }
  if (engine::Object* arrow = icon.Get())
    engine::tweens::LocalRotate(arrow, {0, 0, _isExpand ? -90.0f : 0.0f}, kDuration);
}

}  // namespace UI
