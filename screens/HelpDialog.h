// The first-time help of the number-pair mini-game, "UI/HelpDialog": two pages; game time
// stands still while it is open. Leaving it restores the time scale it found, however it
// goes (its close, a close of the pages below, or its destruction), and marks the help seen.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "ui/UIBehaviour.h"

namespace UI {

class HelpDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<HelpDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/HelpDialog";

  static void Show();

  engine::Ref<engine::Object> page1Obj;
  engine::Ref<engine::Object> page2Obj;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnDestroy() override;
  // The second page after the first; closes on the second.
  void OnClick();
  bool Freezing() const { return freezing_; }

 private:
  void Restore();
  bool freezing_ = false;
  float savedScale_ = 1.0f;
};

}  // namespace UI
