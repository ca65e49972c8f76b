// Page-show replay of the reversible tweens.
#include "ui/tween/TweenOnUIShow.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/ReversibleTween.h"

void TweenOnUIShow::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  for (engine::ReversibleTween* t : engine::ReversibleTween::FindAll(object())) {
    // Rewinding comes before playing, so a page shown again starts its tweens from the beginning
    // and not from where the last showing left them.
    t->ResetToBeginning();
    t->PlayForward();
  }
}

TweenOnUIShow::~TweenOnUIShow() = default;

ENGINE_COMPONENT(TweenOnUIShow, "TweenOnUIShow");
