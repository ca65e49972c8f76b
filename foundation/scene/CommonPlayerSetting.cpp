// Frame rate and keep-awake switches on creation.
#include "foundation/scene/CommonPlayerSetting.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

void CommonPlayerSetting::Awake() {
  engine::Application& app = world().application();
  app.targetFrameRate = targetFrameRate;
  if (neverSleep) app.neverSleep = true;
}

ENGINE_COMPONENT(CommonPlayerSetting, "CommonPlayerSetting")
    .field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
    .field("neverSleep", &CommonPlayerSetting::neverSleep);

}  // namespace TeskUtility
