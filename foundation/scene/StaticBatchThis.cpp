// The static batching request (nothing to batch in this engine).
#include "foundation/scene/StaticBatchThis.h"

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

void StaticBatchThis::Start() {
  engine::LogDebug("[StaticBatchThis] " + name() +
                   ": no static batching in this engine; meshes draw as they are");
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::StaticBatchThis, "StaticBatchThis");
