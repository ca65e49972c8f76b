// One overlay button, "Toggle", that switches the grey material of its object's UI graphic
// on and off.
#pragma once

#include "engine/devgui/GuiBehaviour.h"

class TestUGUIGrey : public engine::devgui::GuiBehaviour {
 public:
  void OnGUI() override;
  void Toggle();
};
