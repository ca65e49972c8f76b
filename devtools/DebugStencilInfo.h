// Read-outs of the stencil settings a UI graphic's material carries, and the stencil depth
// the object would get under its nearest sorting canvas: the number of enabled masks with a
// visible graphic on the objects above it, up to that canvas. The engine clips masks to
// rectangles and keeps no stencil buffer, so the material values read 0 unless a material
// sets them; the depth is what nested masks give.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

class DebugStencilInfo : public engine::Component {
 public:
  // Names of the stencil compare functions and operations, by number.
  static std::string CompareName(int comp);
  static std::string OperationName(int op);
  // Masks between `object` and the nearest canvas above it that overrides sorting (or the
  // root canvas), as the UI's mask functions count them.
  static int StencilDepth(const engine::Object& object);

  engine::ui::MaterialPtr mat;
  std::string matName;
  int stencil = 0;
  int comp = 0;
  std::string compF;
  int pass = 0;
  std::string passF;
  int w = 0;
  int r = 0;
  int stencil_Calc = 0;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();
};
