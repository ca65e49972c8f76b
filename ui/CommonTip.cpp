#include "ui/CommonTip.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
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

void CommonTip::Play(const std::string& text) {
  engine::Object& tip = object();
  tip.SetActive(true);
  if (content) content->SetText(text);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  _se.Kill(false);
  tip.SetPosition({0, 0, 0});
  engine::SequenceHandle seq = engine::tweens::NewSequence();
  engine::Ref<engine::Object> self(&tip);
  seq.Append(engine::tweens::Fade(canvasGroup.Get(), 1, 0.2f))
      .AppendInterval(1.2f)
      .Append(engine::tweens::Fade(canvasGroup.Get(), 0, 0.6f))
      .AppendCallback([self] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
      });
  seq.Insert(0, engine::tweens::Move(&tip, {0, -1, 0}, 0.4f).From());
  seq.SetUpdate(true);
  _se = seq;
}

}  // namespace UI

ENGINE_COMPONENT(UI::CommonTip, "CommonTip")
    .field("canvasGroup", &UI::CommonTip::canvasGroup)
    .field("content", &UI::CommonTip::content);
