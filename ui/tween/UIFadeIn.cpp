// Page fade-ins.
#include "ui/tween/UIFadeIn.h"

#include "engine/template/ComponentRegistry.h"
#include "ui/tween/ScreenFade.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void UIFadeIn::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  // The result is ignored: with no fader plugged in, the page simply appears without a fade.
  if (!onlyOnResume) UI::ScreenFade::FadeIn(kFadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  QUI::UIBehaviour::OnUIResume(fromCover);
  // `onlyOnResume` is not asked here, as it holds back just the fade on show.
  if (fromCover) UI::ScreenFade::FadeIn(kFadeSeconds);
}

UIFadeIn::~UIFadeIn() = default;

ENGINE_COMPONENT(UIFadeIn, "UIFadeIn").field("onlyOnResume", &UIFadeIn::onlyOnResume);
