/*
 * Feeds a page stack from overlay buttons: template references are turned into prototypes and
 * handed to the stack together as one group. The window takes part in drawing from OnEnable, which
 * adds it to the overlay, until OnDisable removes it. The group made by the first button is kept
 * in MainBoardGroup, because the last button needs it as the place to return to.
 */
#include "devtools/UIStackTest.h"

#include "devtools/ActivePanelDialog.h"
#include "devtools/DevWindow.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"

namespace QUI {

void UIStackTest::OnEnable() {
  auto& gui = engine::devgui::DevGui::Install(world());
  // The labels are registered before the drawer is added, so their Chinese characters are
  // requested ahead of the first draw.
  for (const char* label : kButtons) gui.AddGlyphs(label);
  gui.Add(this);
}

void UIStackTest::OnDisable() {
  if (auto* gui = engine::devgui::DevGui::Of(world())) gui->Remove(this);
}

void UIStackTest::OnGUI() {
  devtools::BeginDevWindow("UIStackTest", ImVec2(40, 40));
  // The position in kButtons is the case number in Press, so reordering the labels means
  // reordering the cases too.
  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i)
    if (ImGui::Button(kButtons[static_cast<size_t>(i)])) Press(i);
  ImGui::End();
}

std::vector<engine::PrototypePtr> UIStackTest::Templates(
    std::initializer_list<const engine::TemplateRef*> refs) {
  std::vector<engine::PrototypePtr> out;
  for (const engine::TemplateRef* ref : refs) {
    engine::PrototypePtr t =
        ref->empty() ? nullptr : engine::TemplateLibrary::Of(world()).Get(ref->path);
    if (!t) {
      engine::LogError("[UIStackTest] no template \"" + ref->path + "\"");
      // All or nothing: one missing template discards those already found, so callers need only
      // test for an empty list and never open part of a group.
      return {};
    }
    out.push_back(std::move(t));
  }
  return out;
}

void UIStackTest::OverlayDialog(const UIArgs& args) {
  const auto templates = Templates({&Black, &Dialog});
  if (!templates.empty()) Overlay(templates, args);
}

void UIStackTest::Press(int index) {
  switch (index) {
    case 0: {
      const auto templates = Templates({&TopPanel, &MainBoard});
      // When a template is missing, MainBoardGroup keeps the group of an earlier press.
      if (!templates.empty())
        MainBoardGroup =
            Cover(templates, false,
                  {std::string("this is args"), 12, 45.0, static_cast<engine::Component*>(this)});
      break;
    }
    case 1:
      ActivePanelDialog::Show(123, "args", &object());
      break;
    case 2: {
      const auto templates = Templates({&TopPanel, &OtherBoard});
      if (!templates.empty()) Cover(templates);
      break;
    }
    case 3:
      Back(true);
      break;
    case 4:
      // Until the first button has made a group there is nowhere to go back to, and the press does
      // nothing.
      if (MainBoardGroup) BackTo(MainBoardGroup, true);
      break;
    default:
      break;
  }
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::UIStackTest, "UIStackTest")
    .base<QUI::UIStack>()
    .field("TopPanel", &QUI::UIStackTest::TopPanel)
    .field("MainBoard", &QUI::UIStackTest::MainBoard)
    .field("Black", &QUI::UIStackTest::Black)
    .field("Dialog", &QUI::UIStackTest::Dialog)
    .field("OtherBoard", &QUI::UIStackTest::OtherBoard)
    .method("Press", &QUI::UIStackTest::Press);
