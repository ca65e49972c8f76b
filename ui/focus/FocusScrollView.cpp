// Scroll views under focus: the edge arithmetic, the glide, the scroll-view button's search
// and the recycling-grid item.
#include "ui/focus/FocusScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/list/SimpleScroller.h"

namespace QPlugin::Focus {

// The edges are in the parent's coordinates, and scale and rotation play no part. With x = 100,
// width 40 and pivot 0.5 the left edge is 80 and the right 120; with y = 10, height 20 and pivot 1
// the bottom is -10 and the top 10.
FocusEdges FocusEdges::Of(const engine::ui::RectTransform& rect) {
  engine::Vector3 p = rect.object().localPosition();
  engine::Vector2 s = rect.sizeDelta();
  engine::Vector2 pv = rect.pivot();
  return {p.x - s.x * pv.x, p.x + s.x * (1 - pv.x), p.y - s.y * pv.y, p.y + s.y * (1 - pv.y)};
}

// ============================================================================================
// FocusScrollViewFix
// ============================================================================================

void FocusScrollViewFix::Awake() {
  if (!mRect) mRect = GetComponent<engine::ui::RectTransform>();
}

// Without a rectangle each of the four edges reads 0, so the fix then shifts nothing.
float FocusScrollViewFix::LeftX() const {
  return mRect ? FocusEdges::Of(*mRect).left : 0;
}
float FocusScrollViewFix::RightX() const {
  return mRect ? FocusEdges::Of(*mRect).right : 0;
}
float FocusScrollViewFix::BottomY() const {
  return mRect ? FocusEdges::Of(*mRect).bottom : 0;
}
float FocusScrollViewFix::TopY() const {
  return mRect ? FocusEdges::Of(*mRect).top : 0;
}

// ============================================================================================
// FocusScrollViewItem
// ============================================================================================

void FocusScrollViewItem::Awake() {
  if (!mRect) mRect = GetComponent<engine::ui::RectTransform>();
  isCanMove_ = false;
}

void FocusScrollViewItem::Start() {
  // References already set are kept. mViewRect is filled only together with a view found here, so
  // whoever sets mView beforehand must set mViewRect too, or UpdatePos returns without moving
  // anything.
  if (!mView) {
    mView = GetComponentInParent<engine::ui::ScrollRect>();
    if (!mViewRect && mView) mViewRect = mView->GetComponent<engine::ui::RectTransform>();
  }
  if (!mViewFix) mViewFix = GetComponentInParent<FocusScrollViewFix>();
}

// Reads mRect unchecked, so the caller must test it first, as UpdatePos does. The fix's left edge
// is added to both horizontal edges and its top edge to both vertical ones: an item from 10 to 50
// under a fix whose left edge is 30 counts as 40 to 80.
FocusEdges FocusScrollViewItem::Edges() const {
  FocusEdges e = FocusEdges::Of(*mRect);
  if (const FocusScrollViewFix* fix = mViewFix.Get()) {
    float dx = fix->LeftX();
    float dy = fix->TopY();
    e.left += dx;
    e.right += dx;
    e.bottom += dy;
    e.top += dy;
  }
  return e;
}

void FocusScrollViewItem::UpdatePos() {
  engine::ui::ScrollRect* view = mView.Get();
  // On this return the old target and the moving flag stay as they were.
  if (!view || !mRect || !view->content || !mViewRect) return;
  offsetX = offsetY = 0;
  engine::ui::RectTransform& content = *view->content;
  engine::Vector3 c = content.object().localPosition();
  engine::Vector2 pv = content.pivot();
  engine::Vector2 window = mViewRect->size();
  float W = window.x, H = window.y;
  FocusEdges e = Edges();
  // The window is measured with the content's pivot. With W = 300, pivot 0 and the content at 0,
  // an item whose right edge is 350 gives an offset of -50, which puts that edge on 300. An item
  // wider than the window that sticks out on both sides is aligned by its left edge, as that is
  // tested first.
  if (view->horizontal) {
    if (e.left < -c.x - W * pv.x) {
      offsetX = -(e.left + c.x + W * pv.x);
    } else if (e.right > W * (1 - pv.x) - c.x) {
      offsetX = -(e.right + c.x - W * (1 - pv.x));
    }
  }
  // The same for height, where the top edge wins. With H = 200, pivot 1 and the content at 0, a
  // bottom edge of -260 gives an offset of 60, so the content moves up.
  if (view->vertical) {
    if (c.y - H * (1 - pv.y) > -e.top) {
      offsetY = -(e.top + c.y - H * (1 - pv.y));
    } else if (c.y + H * pv.y < -e.bottom) {
      offsetY = -(e.bottom + c.y + H * pv.y);
    }
  }
  // An item that already shows has offsets of 0, so the target is the present position and the
  // glide just holds the content there.
  targetPos = c + engine::Vector3{offsetX, offsetY, 0};
  isCanMove_ = true;
}

void FocusScrollViewItem::Update() {
  if (!isCanMove_) return;
  engine::ui::ScrollRect* view = mView.Get();
  if (!view || !view->content) return;
  engine::Object& content = view->content->object();
  // Each frame covers a share of the distance that is left: 0.05 s gives 0.4, so 100 units become
  // 60. The cap at 1 keeps a frame longer than 0.125 s from overshooting. Arrival does not clear
  // the flag; the content is held until SetIsCanMove(false).
  float t = std::min(world().time().deltaTime * kGlide, 1.f);
  content.SetLocalPosition(engine::Vector3::Lerp(content.localPosition(), targetPos, t));
}

// ============================================================================================
// FocusScrollViewButton
// ============================================================================================

void FocusScrollViewButton::Start() {
  // The button's own object is asked first, then its parents, so several buttons may share one
  // item.
  if (!mItem) mItem = GetComponent<FocusScrollViewItem>();
  if (!mItem) mItem = GetComponentInParent<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (FocusScrollViewItem* item = mItem.Get()) item->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  // Lets go of the content, even halfway through a glide. With a shared item this call must come
  // before the next button's OnFocused, or it would stop the glide that one has just started.
  if (FocusScrollViewItem* item = mItem.Get()) item->SetIsCanMove(false);
}

// Picks the candidate with the highest score in direction dir, after adding bonuses for closeness
// in the hierarchy. Returns null when no candidate scores above 0.
FocusItem* FocusScrollViewButton::Search(engine::Vector3 dir, const FocusItemList& list) {
  float len = dir.magnitude();
  // A zero or non-finite direction cannot be normalised.
  if (len == 0 || !std::isfinite(len)) return nullptr;
  dir = dir / len;
  engine::Vector3 origin = GetFocusPos(true);
  FocusItem* best = nullptr;
  float bestScore = 0;
  engine::Object* parent = object().parent();
  FocusScrollViewItem* ownItem = mItem.Get();
  for (const auto& r : list) {
    FocusItem* c = r.Get();
    if (!c) continue;
    auto s = Score(*c, origin, dir, kThreshold);
    if (!s) continue;
    float score = s->score;
    // Only candidates almost straight ahead earn the hierarchy bonus: 1500 for a plain item beside
    // or directly under this button, 1000 for a scroll-view button whose item is a sibling of this
    // one's. So a sibling scoring 200 reaches 1200 and beats an unaligned 900 under the same root.
    if (s->alignment > 0.99f) {
      auto* other = dynamic_cast<FocusScrollViewButton*>(c);
      if (!other) {
        if ((parent && c->object().parent() == parent) || c->object().parent() == &object())
          score += 1500;
      } else if (!other->mItem) {
        // Such a button is logged but stays a candidate, without the bonus.
        engine::LogError("[Focus] FocusScrollViewButton : " + c->name() + " ViewItem is NULL");
      } else if (ownItem && other->mItem->object().parent() == ownItem->object().parent()) {
        score += 1000;
      }
    }
    if (c->Root == Root) score += RootWeight;
    // The strict comparison keeps the earlier candidate of the list on a tie.
    if (score > bestScore) {
      best = c;
      bestScore = score;
    }
  }
  return best;
}

// ============================================================================================
// FocusOSAItem
// ============================================================================================

void FocusOSAItem::Start() {
  if (!scroller) scroller = GetComponentInParent<SimpleScroller>();
}

void FocusOSAItem::UpdateCell(engine::RecyclingScrollView::CellHolder& holder, const std::any&) {
  index = holder.itemIndex;
}

void FocusOSAItem::OnFocused() {
  // The adapter binds the cell through the cell's first view (the screen's own), so the
  // index is also read from the grid's holder of the cell this item stands in (the cell
  // itself or a part of it): a recycled cell scrolls to the item it shows now.
  if (SimpleScroller* s = scroller.Get())
    for (const auto& h : s->cells())
      if (engine::Object* cell = h.root.Get(); cell && object().IsChildOf(cell) && h.itemIndex >= 0)
        index = h.itemIndex;
  // Scrolls at once and, while the object is active, once more on the next frame.
  ScrollToCell();
  if (isActiveAndEnabled()) StartTask(ScrollAgainNextFrame());
}

void FocusOSAItem::ScrollToCell() {
  if (SimpleScroller* s = scroller.Get()) s->SmoothScrollTo(index, kScrollSeconds, 0.5f, 0.f);
}

engine::Task FocusOSAItem::ScrollAgainNextFrame() {
  co_await engine::NextFrame();
  // Reads index again after the wait, so a rebinding in between is followed.
  ScrollToCell();
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusScrollViewFix, "FocusScrollViewFix")
    .field("mRect", &QPlugin::Focus::FocusScrollViewFix::mRect);
ENGINE_COMPONENT(QPlugin::Focus::FocusScrollViewItem, "FocusScrollViewItem")
    .field("mRect", &QPlugin::Focus::FocusScrollViewItem::mRect)
    .field("mViewRect", &QPlugin::Focus::FocusScrollViewItem::mViewRect)
    .field("mView", &QPlugin::Focus::FocusScrollViewItem::mView)
    .field("mViewFix", &QPlugin::Focus::FocusScrollViewItem::mViewFix);
ENGINE_COMPONENT(QPlugin::Focus::FocusScrollViewButton, "FocusScrollViewButton")
    .base<QPlugin::Focus::FocusItem>()
    .field("mItem", &QPlugin::Focus::FocusScrollViewButton::mItem);
ENGINE_COMPONENT(QPlugin::Focus::FocusOSAItem, "FocusOSAItem")
    .base<QPlugin::Focus::FocusItem>()
    .field("index", &QPlugin::Focus::FocusOSAItem::index)
    .field("scroller", &QPlugin::Focus::FocusOSAItem::scroller);
