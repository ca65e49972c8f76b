#include "engine/line/RegisterLine.h"

#include "engine/line/LineRenderer.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {
void RegisterLine() {
  engine::RegisterComponent<engine::LineRenderer>();
}
}  // namespace engine
