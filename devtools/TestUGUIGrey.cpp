/*
 * Draws a one-button window whose press flips the grey state of the UI graphic on the same object.
 */
#include "devtools/TestUGUIGrey.h"

#include "devtools/DevWindow.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/widgets/UGUIGrey.h"

void TestUGUIGrey::OnGUI() {
  devtools::BeginDevWindow("TestUGUIGrey", ImVec2(640, 40));
  if (ImGui::Button("Toggle")) Toggle();
  ImGui::End();
}

void TestUGUIGrey::Toggle() {
  auto* graphic = object().GetComponent<engine::ui::Graphic>();
  if (!graphic) return;
  // The state is read back from the graphic on each press, so there is no flag here to fall out of
  // step with it.
  UGUIGrey::SetGreyMaterial(graphic, !UGUIGrey::IsGrey(graphic));
}

ENGINE_COMPONENT(TestUGUIGrey, "TestUGUIGrey").method("Toggle", &TestUGUIGrey::Toggle);
