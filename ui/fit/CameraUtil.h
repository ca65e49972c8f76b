// Conversions between world positions, screen pixels (origin bottom-left) and the
// screen-centred pixel space UI code places things in. Screen sizes are halved with integer
// division, so an odd size puts the centre on the lower pixel. Static functions only.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace WexUtil::Camera {

class CameraUtil {
 public:
  // Screen-centred pixels to screen pixels: (x + W / 2, y + H / 2, 0).
  static engine::Vector3 UiLocalPosToScreenPos(engine::Vector3 ui_local_pos);
  // `worldTran`'s world position as `worldCam` shows it, screen-centred (z = 0).
  static engine::Vector3 WorldPosToUiPos(const engine::Camera* worldCam,
                                         const engine::Object* worldTran);
  // A UI object's (or a UI world position's) screen point through `uiCam`, screen-centred.
  static engine::Vector3 UiWorldPosToUiLocalPos(const engine::Camera* uiCam,
                                                const engine::ui::RectTransform* uiRect);
  static engine::Vector3 UiWorldPosToUiLocalPos(const engine::Camera* uiCam,
                                                engine::Vector3 uiWorldPos);
  // A world position seen by `worldCam`, carried into `uiCam`'s world space at the same
  // depth, so a UI element placed there covers it on screen.
  static engine::Vector3 ToUIPosScreen(const engine::Camera* uiCam, const engine::Camera* worldCam,
                                       const engine::Object* target);
  static engine::Vector3 ToUIPosScreen(const engine::Camera* uiCam, const engine::Camera* worldCam,
                                       engine::Vector3 worldTar);

 private:
  static engine::Vector3 ScreenPosToUiPos(engine::Vector3 screenPos);
};

}  // namespace WexUtil::Camera
