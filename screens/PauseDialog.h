// The pause dialog "UI/PauseDialog": the level stops while it is open; closing it may show a
// full-screen ad ("ReturnGame") when it was opened on return from the background, at most
// once per InterPauseCD seconds.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/LevelDialog.h"

namespace UI {

class PauseDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<PauseDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/PauseDialog";

  static void Show(bool showInter);

  engine::Ref<engine::ui::Text> title;
  bool showInter = false;
  engine::Ref<engine::ui::Text> getcoin;

  PauseDialog() { dialogSound = true; }
  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIShowArgs(bool showInter);
  void OnUIClose() override;

  void OnHomeClick();
  void OnAgainClick();
  void OnHelpClick();
  void OnThemeClick();
  void OnSpinClick();
  void OnCloseClick();
};

}  // namespace UI
