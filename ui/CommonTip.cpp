#include "ui/CommonTip.h"

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "ui/ModTip.h"

namespace UI {

void CommonTip::Awake() {
  Singleton<CommonTip>::Awake();
}

void CommonTip::Show(const std::string& text) {
  if (!Ins()) {
    ModTip* layer = ModTip::Ins();
    if (!layer) {
      engine::LogError("[CommonTip] no tip layer to show \"" + text + "\"");
      return;
    }
    layer->Spawn("UI/CommonTip");
    if (!Ins()) {
      engine::LogError("[CommonTip] the template \"UI/CommonTip\" has no CommonTip");
      return;
    }
  }
  Ins()->Play(text);
}

engine::Vector3 CommonTip::ScreenPoint(float unitsUp) const {
  const engine::Screen& screen = world().screen();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  const engine::Camera* cam = world().mainCamera();
  const float halfUnits = cam && cam->orthographicSize > 0 ? cam->orthographicSize : 5.0f;
  const engine::Vector2 point{w / 2, h / 2 + unitsUp * h / (2 * halfUnits)};
  const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(object());
  if (!canvas) return {point.x, point.y, 0};
  return canvas->ScreenToWorld(point);
}

void CommonTip::Play(const std::string& text) {
  engine::Object& tip = object();
  tip.SetActive(true);
  if (content) content->SetText(text);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  _se.Kill(false);
  // The tip rises one unit of a camera centred on the screen (its default half height of 5
  // units) to the screen's centre. The tip layer draws on an overlay canvas, whose world
  // points are pixels from the screen's bottom-left, so both points go through the canvas's
  // own screen-to-world mapping rather than being taken as world coordinates.
  const engine::Vector3 centre = ScreenPoint(0);
  const engine::Vector3 below = ScreenPoint(-1);
  tip.SetPosition(centre);
  engine::SequenceHandle seq = engine::tweens::NewSequence();
  engine::Ref<engine::Object> self(&tip);
  seq.Append(engine::tweens::Fade(canvasGroup.Get(), 1, 0.2f))
      .AppendInterval(1.2f)
      .Append(engine::tweens::Fade(canvasGroup.Get(), 0, 0.6f))
      .AppendCallback([self] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
      });
  seq.Insert(0, engine::tweens::Move(&tip, below, 0.4f).From());
  seq.SetUpdate(true);
  _se = seq;
}

}  // namespace UI

ENGINE_COMPONENT(UI::CommonTip, "CommonTip")
    .field("canvasGroup", &UI::CommonTip::canvasGroup)
    .field("content", &UI::CommonTip::content);
