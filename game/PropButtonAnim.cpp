/*
 * Switches one prop button between wiggling and rest on a timer. Update gathers frame time in t
 * and, past kFlip, calls Open or Close by isopen; both set t again. Open leaves its choice in
 * index, which Close needs to stop the same button.
 */
#include "game/PropButtonAnim.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/ItemType.h"
#include "game/Services.h"

ENGINE_COMPONENT(PropButtonAnim, "PropButtonAnim").field("animator", &PropButtonAnim::animator);

namespace {
constexpr ItemType kItems[] = {ItemType::Revoke, ItemType::Tips, ItemType::Refresh};
}

void PropButtonAnim::Update() {
  t += static_cast<float>(world().time().deltaTime);
  if (t <= kFlip) return;
  if (isopen)
    Close();
  else
    Open();
}

void PropButtonAnim::Open() {
  std::vector<int> candidates;
  for (int i = 0; i < 3 && i < static_cast<int>(animator.size()); ++i) {
    engine::Object* b = animator[static_cast<size_t>(i)].Get();
    if (b && b->activeInHierarchy() && UI::Services::Common().GetItemAmount(kItems[i]) > 0)
      candidates.push_back(i);
  }
  engine::Random& random = world().random();
  if (!candidates.empty())
    index = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  else
    index = random.Range(0, 4);
  // Set before the early return below: the fallback may pick 3 with fewer buttons in the list, and
  // the cycle must still go on to Close.
  isopen = true;
  t = 0;
  if (index >= static_cast<int>(animator.size())) return;
  if (engine::Object* b = animator[static_cast<size_t>(index)].Get()) {
    // Starting at -8 degrees and bouncing to +8 swings evenly about upright. The loop is endless,
    // so only Close ends it.
    b->SetLocalEulerAngles({0, 0, -kWiggleDegrees});
    engine::tweens::LocalRotate(b, {0, 0, kWiggleDegrees}, kWiggleTime)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void PropButtonAnim::Close() {
  if (index < static_cast<int>(animator.size()))
    if (engine::Object* b = animator[static_cast<size_t>(index)].Get()) {
      engine::tweens::KillTweens(b);
      b->SetLocalEulerAngles({0, 0, 0});
    }
  isopen = false;
  t = -2;
}
