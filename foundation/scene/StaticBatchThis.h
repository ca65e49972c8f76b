// StaticBatchThis: asks for the static meshes under its object to be batched when it starts.
// The engine draws meshes as they are and keeps no static batches, so there is nothing to do
// beyond saying so in the debug log.
#pragma once

#include "engine/core/Component.h"

namespace TeskUtility {

class StaticBatchThis : public engine::Component {
 public:
  void Start() override;
};

}  // namespace TeskUtility
