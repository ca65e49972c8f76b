/*
 * Copies a graphic's stencil settings into plain fields on every Refresh, and works out separately
 * how many masks apply to the object. The depth comes from walking up the parents to the canvas
 * SortRoot picks, without using the material.
 */
#include "devtools/DebugStencilInfo.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace {

// The position in the table is the number looked up, so the order matters: 3 reads Equal.
constexpr std::array<const char*, 9> kCompare = {"Disabled", "Never",        "Less",
                                                 "Equal",    "LessEqual",    "Greater",
                                                 "NotEqual", "GreaterEqual", "Always"};
constexpr std::array<const char*, 8> kOperation = {
    "Keep",   "Zero",          "Replace",      "IncrementSaturate", "DecrementSaturate",
    "Invert", "IncrementWrap", "DecrementWrap"};

// A mask counts only while both it and a graphic on the same object are active and enabled.
bool MaskCounts(const engine::Object& o) {
  auto* mask = o.GetComponent<engine::ui::Mask>();
  if (!mask || !mask->isActiveAndEnabled()) return false;
  auto* graphic = o.GetComponent<engine::ui::Graphic>();
  return graphic && graphic->isActiveAndEnabled();
}

// The nearest canvas above `object` (itself included) that overrides sorting, else the
// topmost canvas; none outside any canvas.
const engine::Object* SortRoot(const engine::Object& object) {
  const engine::Object* found = nullptr;
  for (const engine::Object* o = &object; o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<engine::ui::Canvas>();
        canvas && canvas->isActiveAndEnabled()) {
      // Each canvas found replaces the one below it, so without an override the topmost remains.
      found = o;
      if (canvas->overrideSorting) break;
    }
  }
  return found;
}

}  // namespace

// A number outside the table is returned as digits: 9 gives "9".
std::string DebugStencilInfo::CompareName(int c) {
  return c >= 0 && c < static_cast<int>(kCompare.size()) ? kCompare[static_cast<size_t>(c)]
                                                         : std::to_string(c);
}

std::string DebugStencilInfo::OperationName(int op) {
  return op >= 0 && op < static_cast<int>(kOperation.size()) ? kOperation[static_cast<size_t>(op)]
                                                             : std::to_string(op);
}

int DebugStencilInfo::StencilDepth(const engine::Object& object) {
  const engine::Object* stop = SortRoot(object);
  int depth = 0;
  // The walk below starts at the parent, so it would pass by a stop that is the object itself.
  if (&object == stop) return depth;
  for (const engine::Object* o = object.parent(); o; o = o->parent()) {
    // Counted before the stop test, so a mask on the sorting canvas itself is included. Two masks
    // below the canvas and one on it give 3. Without a canvas, stop is null and the walk runs to
    // the top.
    if (MaskCounts(*o)) ++depth;
    if (o == stop) break;
  }
  return depth;
}

void DebugStencilInfo::Refresh() {
  if (auto* graphic = object().GetComponent<engine::ui::Graphic>()) {
    // The numbers come from the material used for rendering, while mat holds the graphic's own;
    // the two may differ.
    const engine::ui::Material& m = graphic->materialForRendering();
    mat = graphic->material();
    matName = m.name;
    stencil = static_cast<int>(m.GetFloat("_Stencil"));
    comp = static_cast<int>(m.GetFloat("_StencilComp"));
    compF = CompareName(comp);
    pass = static_cast<int>(m.GetFloat("_StencilOp"));
    passF = OperationName(pass);
    w = static_cast<int>(m.GetFloat("_StencilWriteMask"));
    r = static_cast<int>(m.GetFloat("_StencilReadMask"));
    // Refresh runs on every Update, so the graphic is marked dirty each frame.
    graphic->SetAllDirty();
  }
  // Needs no graphic; without one the fields above keep their last values.
  stencil_Calc = StencilDepth(object());
}

ENGINE_COMPONENT(DebugStencilInfo, "DebugStencilInfo");
