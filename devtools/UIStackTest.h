// A page stack driven by five overlay buttons, for trying covers, overlays and backs by
// hand: "主界面" covers with the top panel and the main board (with arguments), "叠加对话框并传参"
// overlays the active-panel dialog, "覆盖新界面" covers with the top panel and another board,
// "回到上一层界面" goes back one group, "回到主界面" back to the main board's group (both
// destroying what they leave).
#pragma once

#include <array>

#include "engine/devgui/DevGui.h"
#include "engine/template/TemplateRef.h"
#include "ui/UIStack.h"

namespace QUI {

class UIStackTest : public UIStack, public engine::devgui::IGuiDrawer {
 public:
  static constexpr std::array<const char*, 5> kButtons = {
      "主界面", "叠加对话框并传参", "覆盖新界面", "回到上一层界面", "回到主界面"};

  engine::TemplateRef TopPanel;
  engine::TemplateRef MainBoard;
  engine::TemplateRef Black;
  engine::TemplateRef Dialog;
  engine::TemplateRef OtherBoard;
  UIGroupPtr MainBoardGroup;

  void OnEnable() override;
  void OnDisable() override;
  void OnGUI() override;
  // What button `index` of kButtons does.
  void Press(int index);
  // Overlays `Black` and `Dialog` with `args` (the active-panel dialog's show).
  void OverlayDialog(const UIArgs& args);

 private:
  // The templates at these paths, or an empty list (logged) when one is missing.
  std::vector<engine::PrototypePtr> Templates(
      std::initializer_list<const engine::TemplateRef*> refs);
};

}  // namespace QUI
