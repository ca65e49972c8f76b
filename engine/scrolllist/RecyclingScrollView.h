// The recycling scroll list as a UI component: it sits beside a ScrollRect (which does the
// dragging, inertia and clipping) and keeps cell objects only for the items in view, laid
// out in the ScrollRect's content from the top (vertical) or the left (horizontal). Cells
// come from `cellTemplate` (or an override of CreateCell) and are re-bound through
// UpdateCell as they scroll in; glides (SmoothScrollTo) move the content themselves.
// Game code derives from it (a grid adapter with its data list) or sets the callbacks.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scrolllist/RecyclingScrollList.h"
#include "engine/template/TemplateRef.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RecyclingScrollView : public ui::UIBehaviour {
 public:
  // One cell object and the item it shows.
  struct CellHolder {
    int cellId = -1;
    Ref<Object> root;
    int itemIndex = -1;
  };

  // ---- settings (read when the view starts and on every ResetItems)
  Ref<ui::ScrollRect> scrollRect;  // none: the ScrollRect on this object
  TemplateRef cellTemplate;
  bool vertical = true;
  Vector2 cellSize{100, 100};
  float spacing = 0.0f;
  float crossSpacing = 0.0f;
  int cellsPerLine = 1;
  float paddingStart = 0.0f;
  float paddingEnd = 0.0f;
  float paddingCross = 0.0f;
  int extraLines = 0;
  // After a drag, glide to the nearest page (one viewport long unless pageLength is set), or
  // the next one when flung.
  bool snapToPages = false;
  float pageLength = 0.0f;

  // Called when set, instead of the virtual hooks' defaults.
  std::function<void(CellHolder&)> onUpdateCell;

  // ---- the list
  // The data now has `count` items: every visible cell is bound again.
  void ResetItems(int count, bool contentEndEdgeStationary = false, bool keepVelocity = false);
  int itemCount() const { return list_.itemCount(); }
  // Jumps so that point `itemPivot` (0 start, 1 end) of item `index` stands at point
  // `viewportOffset` (0 start, 1 end) of the view.
  void ScrollTo(int index, float viewportOffset = 0.0f, float itemPivot = 0.0f);
  bool SmoothScrollTo(int index, float duration, float viewportOffset = 0.0f,
                      float itemPivot = 0.0f, std::function<void(float)> onProgress = {},
                      bool overrideRunning = false);
  // The holder of the cell that shows `index`, or none.
  CellHolder* GetCellAt(int index);
  const std::vector<CellHolder>& cells() const { return cells_; }
  RecyclingScrollList& list() { return list_; }

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // A new cell object under the content; the default instantiates `cellTemplate`.
  virtual Object* CreateCell(int cellId);
  // The cell now shows holder.itemIndex; the default calls onUpdateCell.
  virtual void UpdateCell(CellHolder& holder);
  // The cell left the view; the default deactivates it.
  virtual void RecycleCell(CellHolder& holder);

 private:
  bool Init();
  ScrollListLayout Layout() const;
  float ReadOffset() const;
  void WriteOffset(float offset);
  void SizeContent();

  RecyclingScrollList list_;
  std::vector<CellHolder> cells_;  // by cell id
  ui::ScrollRect* rect_ = nullptr;
  bool ready_ = false;
  bool wasDragging_ = false;
  int pendingCount_ = -1;
};

}  // namespace engine
