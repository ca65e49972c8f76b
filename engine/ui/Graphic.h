// The base of every drawn UI element: a colour, a material (none = the default UI one), a
// hit-area flag and the geometry it builds into a VertexHelper. Geometry is rebuilt lazily
// after something marked it dirty (colour, size, sprite, fill...), then passed through the
// enabled mesh modifiers of the object in component order. Vertex positions are in the
// object's own units; the drawing phase carries them to the screen.
#pragma once

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

class Canvas;

// A component that reshapes the geometry of the graphic on its object.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A component that decides whether a pointer hit at a screen point counts on its object (and
// the objects below it). Returning false lets the hit pass through.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

class Graphic : public UIBehaviour {
 public:
  unsigned uiKind() const override { return kGraphic; }
  void Awake() override;
  void OnEnable() override { SetVerticesDirty(); }
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

  Color color() const { return color_; }
  void SetColor(Color c);
  bool raycastTarget = true;

  // The material set on it (none: the default UI material).
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr m);
  // The material it draws with: its own, or a shared default one.
  const Material& materialForRendering() const;
  // The picture it draws (none: plain colour).
  virtual render::TextureId mainTexture() const { return render::kNoTexture; }

  // Alpha of the element alone (what a toggle fades its checkmark with), times the colour.
  float canvasRendererAlpha = 1;

  void SetVerticesDirty() {
    dirty_ = true;
    NoteChange();
  }
  void SetAllDirty() { SetVerticesDirty(); }
  bool verticesDirty() const { return dirty_; }
  // Rebuilds now if dirty (the layout phase does this for every graphic).
  void Rebuild();
  // The geometry after mesh modifiers (rebuilt first if dirty).
  const VertexHelper& vertices();
  // Forces a rebuild on the next use (a mesh modifier's settings changed).
  void SetMeshModifiersDirty() { SetVerticesDirty(); }

  // The canvas it draws in.
  Canvas* canvas() const;
  // Drawn at all: active, enabled, with a canvas, not fully transparent by its own alpha.
  bool IsDrawn() const;

 protected:
  // Builds the geometry; the default is one quad over the rectangle in `color()`.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  friend struct ComponentTypes;
  Color color_ = Color::white();
  MaterialPtr material_;
  VertexHelper vh_;
  bool dirty_ = true;
};

}  // namespace engine::ui
