// Frame rate and keep-awake switches on creation.
#include "foundation/scene/CommonPlayerSetting.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

// Copies its settings to the World's application once, on creation; later changes to the fields
// have no effect by themselves.
void CommonPlayerSetting::Awake() {
  engine::Application& app = world().application();
  app.targetFrameRate = targetFrameRate;
  // Only ever switches it on: false leaves the application's current value alone.
  if (neverSleep) app.neverSleep = true;
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::CommonPlayerSetting, "CommonPlayerSetting")
    .field("targetFrameRate", &TeskUtility::CommonPlayerSetting::targetFrameRate)
    .field("neverSleep", &TeskUtility::CommonPlayerSetting::neverSleep);
