// Graphic geometry and materials.
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Builds and caches the geometry of a UI element. Setters only mark it dirty; Rebuild then clears
// the vertex buffer, fills it through OnPopulateMesh and hands it to the object's active mesh
// modifiers, and vertices() triggers this on demand.
void Graphic::Awake() {
  object().GetOrAddComponent<RectTransform>();
}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetMaterial(MaterialPtr m) {
  material_ = std::move(m);
  SetVerticesDirty();
}

const Material& Graphic::materialForRendering() const {
  static const Material kDefault;
  return material_ ? *material_ : kDefault;
}

Canvas* Graphic::canvas() const {
  return Canvas::Of(object());
}

bool Graphic::IsDrawn() const {
  return isActiveAndEnabled() && canvas() != nullptr;
}

void Graphic::Rebuild() {
  if (!dirty_) return;
  // Cleared before building, so a change made by OnPopulateMesh or a modifier marks the graphic
  // dirty again instead of being lost.
  dirty_ = false;
  vh_.Clear();
  OnPopulateMesh(vh_);
  Object& o = object();
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component* c = o.GetComponentAt(i);
    auto* m = dynamic_cast<IMeshModifier*>(c);
    if (m && c->isActiveAndEnabled()) m->ModifyMesh(vh_);
  }
}

const VertexHelper& Graphic::vertices() {
  Rebuild();
  return vh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = color_;
  // Corners run bottom-left, top-left, top-right, bottom-right, with v = 0 at the bottom.
  UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                   {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                   {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                   {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
  vh.AddUIVertexQuad(q);
}

}  // namespace engine::ui
