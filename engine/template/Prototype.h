// A prepared page template: its nodes flattened in depth-first order (sub-templates inlined),
// each component's props already checked and converted. Instantiating walks this, never the
// JSON again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/template/ComponentType.h"

namespace engine {

// A node's "rect" as written; unset parts keep the engine's defaults. The UI model turns it
// into its rectangle; the default applier uses pos, scale and rotation only.
struct TemplateRect {
  std::optional<Vector2> anchorMin, anchorMax, pivot, pos, size;
  std::optional<Vector3> scale;
  std::optional<Vector3> rotation;  // Euler degrees
  std::optional<float> posZ;
};

struct PrototypeComponent {
  const ComponentType* type = nullptr;
  bool enabled = true;
  size_t base = 0;  // node index its props' references count from
  std::vector<PropApplier> props;
};

struct PrototypeNode {
  std::string name;
  bool active = true;
  int layer = 0;
  int parent = -1;  // index into nodes; -1 for the root
  std::optional<TemplateRect> rect;
  std::optional<Vector3> position, scale, rotation;  // plain placement ("position": [x, y, z])
  std::vector<PrototypeComponent> components;
};

struct Prototype {
  std::string path;                  // logical path, or the name given to Prepare
  std::vector<PrototypeNode> nodes;  // nodes[0] is the root
};

using PrototypePtr = std::shared_ptr<const Prototype>;

}  // namespace engine
