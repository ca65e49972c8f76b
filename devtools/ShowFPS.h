// Frames per second over the screen: counted each frame, measured every `updateInterval`
// seconds of real time, drawn on the developer overlay as "fps 59.98", green, red below 30,
// scaled with the screen's height (1 at 640 pixels high).
#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/devgui/GuiBehaviour.h"

namespace TeskUtility {

class ShowFPS : public engine::devgui::GuiBehaviour {
 public:
  struct Layout {
    int fontSize = 0;
    engine::Rect rect;  // pixels, y measured from the top of the screen
  };
  // Where the label goes on a screen `screenHeight` pixels high.
  static Layout LayoutFor(float screenHeight, int fontSize);
  // "fps " and `fps` with two decimals.
  static std::string Label(float fps);

  int fontSize = 16;
  float updateInterval = 0.1f;
  int frames = 0;
  double lastMeasure = 0;
  float fps = 0;

  void Start() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace TeskUtility
