// Scroll views under focus. A FocusScrollViewButton is an item inside an ordinary scroll
// view; when it gets the focus its FocusScrollViewItem computes how far the view's content
// must move for the item's rectangle to show in the visible window, and glides the content
// there (×8 per second of game time) while the button keeps the focus. A FocusScrollViewFix
// corrects the item's edges by one rectangle between the content and the items. A
// FocusOSAItem stands in a cell of a recycling grid (SimpleScroller) and asks the grid to
// bring its cell to the middle when focused.
#pragma once

#include <any>

#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusItem.h"
#include "ui/list/ISimpleCellView.h"

class SimpleScroller;

namespace QPlugin::Focus {

// Edges of a rectangle from its local position, size delta and pivot.
struct FocusEdges {
  float left, right, bottom, top;
  static FocusEdges Of(const engine::ui::RectTransform& rect);
};

class FocusScrollViewFix : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> mRect;

  void Awake() override;
  float LeftX() const;
  float RightX() const;
  float BottomY() const;
  float TopY() const;
};

class FocusScrollViewItem : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> mRect;
  engine::Ref<engine::ui::RectTransform> mViewRect;
  engine::Ref<engine::ui::ScrollRect> mView;
  engine::Ref<FocusScrollViewFix> mViewFix;
  float offsetX = 0;
  float offsetY = 0;
  engine::Vector3 targetPos;

  static constexpr float kGlide = 8;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Computes the content's shift that shows mRect and starts gliding there.
  void UpdatePos();
  bool IsCanMove() const { return isCanMove_; }
  void SetIsCanMove(bool v) { isCanMove_ = v; }

 private:
  FocusEdges Edges() const;
  bool isCanMove_ = false;
};

class FocusScrollViewButton : public FocusItem {
 public:
  engine::Ref<FocusScrollViewItem> mItem;

  static constexpr float kThreshold = 0.45f;

  void Start() override;
  void OnFocused() override;
  void OnLostFocuse() override;

 protected:
  FocusItem* Search(engine::Vector3 dir, const FocusItemList& list) override;
};

class FocusOSAItem : public FocusItem, public ISimpleCellView {
 public:
  int index = 0;
  engine::Ref<SimpleScroller> scroller;

  static constexpr float kScrollSeconds = 0.15f;

  void Start() override;
  void UpdateCell(engine::RecyclingScrollView::CellHolder& holder, const std::any& data) override;
  void OnFocused() override;

 private:
  void ScrollToCell();
  engine::Task ScrollAgainNextFrame();
};

}  // namespace QPlugin::Focus
