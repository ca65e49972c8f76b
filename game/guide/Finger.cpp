/*
 * Moves the finger by tween, in world or local coordinates, and starts an endless pulse on
 * arrival. Each new move first kills the running tweens, because the pulse would otherwise never
 * end.
 */
#include "game/guide/Finger.h"

#include "engine/core/Ref.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"

ENGINE_COMPONENT(Finger, "Finger");

void Finger::SetFingerWorldPos(engine::Vector3 worldPos) {
  engine::tweens::KillTweens(&object());
  engine::Ref<Finger> self(this);
  engine::tweens::Move(&object(), worldPos, kMoveTime).OnComplete([self] {
    if (Finger* f = self.Get()) f->Pulse();
  });
}

void Finger::SetFingerPos(engine::Vector3 tarPos) {
  engine::tweens::KillTweens(&object());
  engine::Ref<Finger> self(this);
  engine::tweens::LocalMove(&object(), tarPos, kMoveTime).OnComplete([self] {
    if (Finger* f = self.Get()) f->Pulse();
  });
}

void Finger::Pulse() {
  engine::tweens::KillTweens(&object());
  // A killed pulse can leave any scale between 0.8 and 1, so each pulse starts again from 1.
  object().SetLocalScale(engine::Vector3::one());
  engine::tweens::Scale(&object(), 0.8f, kMoveTime).SetLoops(-1, engine::LoopType::Yoyo);
}
