// The small overlay window a developer component puts its buttons in: placed at `pos` the
// first time (then movable), sized to its content, its text scaled with the screen (the
// overlay's 32-pixel font at 1920 pixels high).
#pragma once

#include <imgui.h>

#include <algorithm>

#include "engine/devgui/DevGui.h"

namespace devtools {

inline void BeginDevWindow(const char* title, ImVec2 pos) {
  const float scale = std::max(0.5f, ImGui::GetIO().DisplaySize.y / 1920.0f);
  ImGui::SetNextWindowPos(ImVec2(pos.x * scale, pos.y * scale), ImGuiCond_FirstUseEver);
  ImGui::Begin(title, nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetWindowFontScale(scale);
}

}  // namespace devtools
