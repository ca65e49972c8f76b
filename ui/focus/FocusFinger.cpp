// The focus finger.
#include "ui/focus/FocusFinger.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/focus/FocusItem.h"

namespace QPlugin::Focus {

// Stores the item to follow in SetData and moves the content in LateUpdate, so a new item takes
// effect at the next late update.
void FocusFinger::Awake() {
  Singleton<FocusFinger>::Awake();
  if (!traContent && object().childCount() > 0)
    traContent = object().GetChild(0)->GetComponent<engine::ui::RectTransform>();
}

void FocusFinger::SetData(FocusItem* item) {
  if (!object().activeSelf()) object().SetActive(true);
  _item = item;
}

void FocusFinger::SetPositionDir(engine::Vector2 pos) {
  // Not lasting while an item is followed: the next LateUpdate continues from here towards that
  // item.
  if (auto* t = traContent.Get()) t->object().SetPosition({pos.x, pos.y, 0});
}

// After the items' own updates and tweens, so that it follows where they ended this frame.
void FocusFinger::LateUpdate() {
  FocusItem* item = _item.Get();
  auto* content = traContent.Get();
  if (!item || !content) return;
  engine::Vector3 target = item->GetFocusPos(false);
  if (item->UseLerpEffect) {
    // At 60 frames per second each frame covers 15 / 60 = a quarter of the distance; the cap stops
    // frames longer than 1/15 s from overshooting.
    float t = std::min(world().time().unscaledDeltaTime * kGlide, 1.f);
    engine::Vector3 from = content->object().position();
    engine::Vector3 to = engine::Vector3::Lerp(from, target, t);
    content->object().SetPosition({to.x, to.y, 0});
  } else {
    content->object().SetPosition({target.x, target.y, 0});
    // The jump is used up; the item's flag must be cleared again for another one.
    item->UseLerpEffect = true;
  }
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusFinger, "FocusFinger")
    .field("traContent", &QPlugin::Focus::FocusFinger::traContent);
