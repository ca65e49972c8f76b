// Screen-centred UI coordinates.
#include "ui/fit/CameraUtil.h"

#include "engine/core/World.h"

namespace WexUtil::Camera {

namespace {

// Half the screen size in whole pixels.
void HalfScreen(float& hw, float& hh) {
  // Without a current world both halves stay 0, so the conversions leave x and y unshifted.
  hw = hh = 0;
  if (engine::World* world = engine::World::Current()) {
    hw = static_cast<float>(world->screen().width() / 2);
    hh = static_cast<float>(world->screen().height() / 2);
  }
}

}  // namespace

engine::Vector3 CameraUtil::UiLocalPosToScreenPos(engine::Vector3 p) {
  float hw, hh;
  HalfScreen(hw, hh);
  return {p.x + hw, p.y + hh, 0};
}

// The inverse of UiLocalPosToScreenPos for x and y: on a 1920 x 1080 screen, (0, 0) becomes (-960,
// -540). It drops z, so the camera depth of a screen point ends here.
engine::Vector3 CameraUtil::ScreenPosToUiPos(engine::Vector3 p) {
  float hw, hh;
  HalfScreen(hw, hh);
  return {p.x - hw, p.y - hh, 0};
}

engine::Vector3 CameraUtil::WorldPosToUiPos(const engine::Camera* worldCam,
                                            const engine::Object* worldTran) {
  // The default vector is the only sign of a missing argument; callers that must tell it from a
  // real result check first.
  if (!worldCam || !worldTran) return {};
  return ScreenPosToUiPos(worldCam->WorldToScreenPoint(worldTran->position()));
}

engine::Vector3 CameraUtil::UiWorldPosToUiLocalPos(const engine::Camera* uiCam,
                                                   const engine::ui::RectTransform* uiRect) {
  if (!uiRect) return {};
  // The camera is checked by the overload this calls.
  return UiWorldPosToUiLocalPos(uiCam, uiRect->object().position());
}

engine::Vector3 CameraUtil::UiWorldPosToUiLocalPos(const engine::Camera* uiCam,
                                                   engine::Vector3 uiWorldPos) {
  if (!uiCam) return {};
  return ScreenPosToUiPos(uiCam->WorldToScreenPoint(uiWorldPos));
}

engine::Vector3 CameraUtil::ToUIPosScreen(const engine::Camera* uiCam,
                                          const engine::Camera* worldCam,
                                          const engine::Object* target) {
  if (!target) return {};
  return ToUIPosScreen(uiCam, worldCam, target->position());
}

engine::Vector3 CameraUtil::ToUIPosScreen(const engine::Camera* uiCam,
                                          const engine::Camera* worldCam,
                                          engine::Vector3 worldTar) {
  if (!uiCam || !worldCam) return {};
  // The screen point is handed over whole. Sending it through ScreenPosToUiPos would cut the z
  // that ScreenToWorldPoint needs as depth, and this result is a world position, not a
  // screen-centred one.
  return uiCam->ScreenToWorldPoint(worldCam->WorldToScreenPoint(worldTar));
}

}  // namespace WexUtil::Camera
