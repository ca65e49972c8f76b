// Per-layer cull distances for the camera.
#include "foundation/scene/CameraLayerCull.h"

#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/RecordFieldTraits.h"

namespace TeskUtility {

// Builds the whole distance table first and hands it to the camera in one assignment, replacing
// any distances set there before. Without a camera on the object the table is dropped silently.
void CameraLayerCull::Start() {
  std::array<float, 32> distances{};
  for (const LayerCullInfo& info : LayerCull) {
    // Must precede the cast below, which would turn a negative layer into a huge index.
    if (info.Layer < 0 || info.Layer >= 32) {
      engine::LogError("[CameraLayerCull] layer " + std::to_string(info.Layer) +
                       " is outside 0..31");
      continue;
    }
    // With Bias 1.5 a Distance of 100 gives 150. Bias is read here, so changing it later leaves
    // these distances as they are.
    distances[static_cast<size_t>(info.Layer)] = Bias * static_cast<float>(info.Distance);
  }
  if (auto* camera = GetComponent<engine::Camera>()) camera->layerCullDistances = distances;
}

}  // namespace TeskUtility

// A LayerCull entry in a template: {"Layer": 5, "Distance": 100}.
template <>
struct engine::FieldTraits<TeskUtility::LayerCullInfo>
    : engine::RecordFieldTraits<TeskUtility::LayerCullInfo> {
  static auto Members() {
    return std::tuple{Member("Layer", &TeskUtility::LayerCullInfo::Layer),
                      Member("Distance", &TeskUtility::LayerCullInfo::Distance)};
  }
};

// Bias is not registered as a field here.
ENGINE_COMPONENT(TeskUtility::CameraLayerCull, "CameraLayerCull")
    .field("LayerCull", &TeskUtility::CameraLayerCull::LayerCull);
