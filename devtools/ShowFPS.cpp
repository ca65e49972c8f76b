/*
 * Counts frames in Update, turns the count into a rate once more than updateInterval has passed,
 * and draws the latest rate in OnGUI. Start sets the first time mark, so the time before it isn't
 * measured.
 */
#include "devtools/ShowFPS.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"

namespace TeskUtility {

// Sizes scale from a height of 640. At 1280 the factor is 2, so size 20 gives a 40-pixel font and
// a 200 by 40 box at (200, 1180).
ShowFPS::Layout ShowFPS::LayoutFor(float screenHeight, int size) {
  const float a = screenHeight / 640;
  return {static_cast<int>(std::floor(a * static_cast<float>(size))),
          {a * 100, screenHeight - 100, a * 100, a * 20}};
}

std::string ShowFPS::Label(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "fps %.2f", static_cast<double>(value));
  return text;
}

void ShowFPS::Start() {
  lastMeasure = world().time().realtimeSinceStartup;
}

void ShowFPS::Update() {
  ++frames;
  const double now = world().time().realtimeSinceStartup;
  if (now - lastMeasure > updateInterval) {
    // Divides by the time really passed, not the interval: 31 frames in 0.52 s give about 59.6.
    fps = static_cast<float>(frames / (now - lastMeasure));
    frames = 0;
    lastMeasure = now;
  }
}

void ShowFPS::OnGUI() {
  const Layout l = LayoutFor(static_cast<float>(world().screen().height()), fontSize);
  ImGui::SetNextWindowPos(ImVec2(l.rect.x, l.rect.y));
  ImGui::SetNextWindowSize(ImVec2(l.rect.width, l.rect.height));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  // ImGui's default minimum window size would enlarge the box on low screens, where it is just 20
  // pixels high at 640.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  ImGui::Begin("##ShowFPS", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings);
  // The font is drawn at kFontPixels, so the wanted size is set as a ratio to it.
  ImGui::SetWindowFontScale(static_cast<float>(l.fontSize) / engine::devgui::DevGui::kFontPixels);
  // Red below 30; exactly 30 is green.
  const ImVec4 colour = fps < 30 ? ImVec4(1, 0, 0, 1) : ImVec4(0, 1, 0, 1);
  ImGui::TextColored(colour, "%s", Label(fps).c_str());
  ImGui::End();
  // Matches the two pushes above; ImGui's style stack must balance.
  ImGui::PopStyleVar(2);
}

}  // namespace TeskUtility

ENGINE_COMPONENT(TeskUtility::ShowFPS, "ShowFPS")
    .field("fontSize", &TeskUtility::ShowFPS::fontSize);
