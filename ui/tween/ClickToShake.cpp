// The click shake.
#include "ui/tween/ClickToShake.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/UiTweens.h"

namespace {

// Returns the rectangle to its anchored origin if it still exists; Click uses this both when it
// cuts a shake short and when a shake completes.
void Home(const engine::Ref<engine::ui::RectTransform>& tran) {
  if (auto* r = tran.Get()) r->SetAnchoredPosition({0, 0});
}

}  // namespace

void ClickToShake::Click() {
  if (tweener.IsActive()) {
    Home(tran);  // what its completion would have done
    tweener.Kill();
    tweener = {};
  }
  if (!tran) return;
  // The callback captures a copy of the reference, not this component, and Home checks it again
  // when the shake ends.
  auto target = tran;
  tweener = engine::tweens::ShakeAnchorPos(tran.Get(), 0.5f, 20, 10, 90, true);
  tweener.OnComplete([target] { Home(target); });
}

void ClickToShake::OnDestroy() {
  tweener.Kill();
}

ENGINE_COMPONENT(ClickToShake, "ClickToShake")
    .field("tran", &ClickToShake::tran)
    .method("Click", &ClickToShake::Click);
