// The base of a component that draws on the developer overlay: it joins the World's overlay
// while enabled and lays out its widgets in OnGUI, once a frame after LateUpdate.
#pragma once

#include "engine/core/Component.h"
#include "engine/devgui/DevGui.h"

namespace engine::devgui {

class GuiBehaviour : public Component, public IGuiDrawer {
 public:
  void OnEnable() override { DevGui::Install(world()).Add(this); }
  void OnDisable() override {
    if (DevGui* gui = DevGui::Of(world())) gui->Remove(this);
  }
};

}  // namespace engine::devgui
