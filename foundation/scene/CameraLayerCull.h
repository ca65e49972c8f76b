// CameraLayerCull: per-layer culling distances for the camera on its object, set when it
// starts: all 32 distances 0 (no per-layer culling) but those of LayerCull, Bias × Distance
// (a later pair for one layer wins; a layer outside 0..31 is logged and skipped). The single
// instance of its kind.
#pragma once

#include <vector>

#include "foundation/common/Singleton.h"

namespace TeskUtility {

struct LayerCullInfo {
  int Layer = 0;
  int Distance = 0;
};

class CameraLayerCull : public Singleton<CameraLayerCull> {
 public:
  static inline float Bias = 1.0f;
  std::vector<LayerCullInfo> LayerCull;

  void Start() override;
};

}  // namespace TeskUtility
