// A short text message over the screen: fades in (0.2 s) while rising one unit of a camera
// centred on the screen to the screen's centre (0.4 s), stays (1.2 s), fades out (0.6 s), then
// hides, on unscaled time so it also runs while the game is paused. A new message replaces the one
// on screen at once and restarts the cycle. The one instance comes from the tip layer's pool
// ("UI/CommonTip") on the first message and is reused for every later one.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/common/Singleton.h"

namespace UI {

class CommonTip : public Singleton<CommonTip> {
 public:
  // Total visible time of one message.
  static constexpr float Duration = 2.0f;

  // Shows `text`; logged and nothing shown when there is no tip layer (ModTip) to make the
  // tip from.
  static void Show(const std::string& text);

  // Out of line, so that registering the type links the file with its description.
  void Awake() override;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> content;

 private:
  void Play(const std::string& text);
  // The world point (in the tip's canvas) at the screen's centre, `unitsUp` camera units
  // above it (negative: below).
  engine::Vector3 ScreenPoint(float unitsUp) const;
  engine::SequenceHandle _se;
};

}  // namespace UI
