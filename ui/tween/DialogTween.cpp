// Dialog slide-in and slide-out.
#include "ui/tween/DialogTween.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace {

// The handler sits in a function-local static, so it is built on the first call, whichever
// start-up code gets here first, and all dialogs share it.
DialogTween::BackHandler& Handler() {
  static DialogTween::BackHandler handler;
  return handler;
}

}  // namespace

void DialogTween::SetBackHandler(BackHandler handler) {
  Handler() = std::move(handler);
}

void DialogTween::Start() {
  if (!target) target = &object();
  engine::Object* t = target.Get();
  const engine::Vector3 p = t->localPosition();
  if (tweenType == DialogTweenType::FromRight) {
    // From() makes the present place the end of the slide: with p.x 0 and offset 1100 the dialog
    // jumps to 1100 and slides back to 0.
    tween_ = engine::tweens::LocalMoveX(t, p.x + offset, duration).From();
  } else {
    tween_ = engine::tweens::LocalMoveY(t, p.y - offset, duration).From();
  }
  tween_.SetDelay(delay).SetUpdate(true).SetEase(ease);
}

void DialogTween::Back() {
  if (backing_) return;  // already sliding out: the dialog closes once
  backing_ = true;
  // Repeated from Start(), since Back() may be called before the component has started.
  if (!target) target = &object();
  engine::Object* t = target.Get();
  // The slide-in must stop first, or two tweens would write the same position. The slide-out then
  // leaves from wherever the dialog had got to: stopped at x 400 with offset 1100, it ends at
  // 1500.
  tween_.Kill();
  const engine::Vector3 p = t->localPosition();
  tween_ = tweenType == DialogTweenType::FromRight
               ? engine::tweens::LocalMoveX(t, p.x + offset, duration)
               : engine::tweens::LocalMoveY(t, p.y - offset, duration);
  // The callback holds a Ref and tests it, because the dialog may be destroyed before the slide
  // ends.
  engine::Ref<DialogTween> self(this);
  tween_.SetUpdate(true).SetEase(ease).OnComplete([self] {
    DialogTween* d = self.Get();
    if (d == nullptr) return;
    if (Handler()) {
      Handler()(d->object());
    } else {
      engine::LogWarning("[UI] DialogTween: no back handler, the dialog stays open");
    }
  });
}

void DialogTween::OnDestroy() {
  tween_.Kill();
}

ENGINE_COMPONENT(DialogTween, "DialogTween")
    .field("tweenType", &DialogTween::tweenType)
    .field("offset", &DialogTween::offset)
    .field("duration", &DialogTween::duration)
    .field("ease", &DialogTween::ease)
    .field("target", &DialogTween::target)
    .field("delay", &DialogTween::delay)
    .method("Back", &DialogTween::Back);
