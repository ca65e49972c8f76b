// Fits the game area of the main canvas to the screen: its aspect (height / width) stays
// between `Wide` and `Tall`, the edge bars fill what is left over, and the optional safe area
// is shrunk uniformly into the screen's safe rectangle (notches, rounded corners). Fits once
// the references are set and the screen has a size, then again whenever the component's
// rectangle changes size and the screen size differs from the last fit.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace UI {

class ScreenFit : public engine::ui::UIBehaviour {
 public:
  // The last one created, none once it is destroyed.
  static ScreenFit* Ins() { return ins_.Get(); }
  // (screen width, screen height) in pixels of the current world; (0, 0) without one.
  static engine::Vector2 GetMainGameViewSize();

  engine::Ref<engine::ui::Canvas> Canvas;
  engine::Vector2 Tall{1125, 2436};
  engine::Vector2 Wide{3, 4};
  bool BottomMargin = true;
  engine::Ref<engine::ui::RectTransform> GameArea;
  engine::Ref<engine::ui::RectTransform> SafeArea;
  engine::Ref<engine::ui::RectTransform> LeftEdge, RightEdge, TopEdge, BottomEdge;
  engine::Vector2 lastSize{0, 0};
  bool fited = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;

 protected:
  void Resize();
  // The screen's safe area in canvas units around the screen centre, cut to `gameRect`;
  // empty when they don't meet.
  engine::Rect GetSafeAreaRect(float scale, const engine::Rect& gameRect);
  // The screen of the fit's own world, in pixels.
  engine::Vector2 ViewSize() const;

 private:
  bool Check();
  engine::Task ResizeNextFrame();
  static inline engine::Ref<ScreenFit> ins_;
};

}  // namespace UI
