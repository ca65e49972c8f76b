// Keeps the particle and mesh renderers of a subtree above the UI canvas they sit in: after
// each frame's updates they take the nearest ancestor canvas's sorting layer and its order
// + `addSortingOrder` + their own order at creation (a canvas on this object too). With
// `once` it does so once and disables itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Renderer.h"

class UIEffectOrder : public engine::Component {
 public:
  int addSortingOrder = 1;
  bool once = true;
  engine::Ref<engine::ui::Canvas> canvas;
  std::vector<engine::Ref<engine::ui::Renderer>> renderers;
  std::vector<int> originSortOrder;
  engine::Ref<engine::ui::Canvas> selfCanvas;
  int selfCanvasOriginOrder = 0;

  void Awake() override;
  void LateUpdate() override;
  void UpdateCanvas();
};
