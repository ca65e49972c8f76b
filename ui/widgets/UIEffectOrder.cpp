// Renderer orders above their canvas.
#include "ui/widgets/UIEffectOrder.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

namespace {

// The canvas whose layer and order `c` draws with: itself when it is a root or overrides
// sorting, else the nearest such canvas above it.
const engine::ui::Canvas* Sorting(const engine::ui::Canvas* c) {
  // An inner canvas that does not override sorting is passed over, and running out of parents
  // gives null.
  while (c && !c->isRootCanvas() && !c->overrideSorting) {
    engine::Object* parent = c->object().parent();
    c = parent ? engine::ui::Canvas::Of(*parent) : nullptr;
  }
  return c;
}

}  // namespace

void UIEffectOrder::Awake() {
  renderers.clear();
  originSortOrder.clear();
  for (engine::ui::Renderer* r : object().GetComponentsInChildren<engine::ui::Renderer>(true)) {
    renderers.emplace_back(r);
    // Kept at the same index as its renderer; UpdateCanvas relies on the two lists staying in
    // step. Renderers added after this are not picked up.
    originSortOrder.push_back(r->sortingOrder);
  }
  if (auto* c = GetComponent<engine::ui::Canvas>()) {
    selfCanvas = c;
    selfCanvasOriginOrder = c->sortingOrder;
  }
}

void UIEffectOrder::LateUpdate() {
  engine::ui::Canvas* found = nullptr;
  // The search starts at the parent, so a canvas on this object is not taken as its own base.
  for (engine::Object* o = object().parent(); o && !found; o = o->parent())
    found = o->GetComponent<engine::ui::Canvas>();
  if (found == nullptr) {
    engine::LogWarning("canvas not found in parent");
    // Returns before `once` is looked at, so the component stays enabled and tries again next
    // frame.
    return;
  }
  canvas = found;
  UpdateCanvas();
}

void UIEffectOrder::UpdateCanvas() {
  const engine::ui::Canvas* c = Sorting(canvas.Get());
  if (c == nullptr) return;
  const int base = c->sortingOrder + addSortingOrder;
  for (size_t i = 0; i < renderers.size(); ++i)
    if (engine::ui::Renderer* r = renderers[i].Get()) {
      r->sortingLayerName = c->sortingLayerName;
      // Computed from the recorded order, not the present one, so repeated updates do not add up:
      // canvas order 10, addSortingOrder 1 and own order 2 give 13 each time.
      r->sortingOrder = base + originSortOrder[i];
    }
  if (engine::ui::Canvas* self = selfCanvas.Get())
    self->sortingOrder = base + selfCanvasOriginOrder;
  if (once) SetEnabled(false);
}

ENGINE_COMPONENT(UIEffectOrder, "UIEffectOrder")
    .field("addSortingOrder", &UIEffectOrder::addSortingOrder)
    .field("once", &UIEffectOrder::once);
