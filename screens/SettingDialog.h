// The settings dialog "UI/SettingDialog": the music and sound switches (each on while its
// player's volume is 0.1 or more), and the entries to the skins and themes, the game help,
// the rating prompt and the account service's About panel (the feedback button, shown while
// the client configuration supports feedback).
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBehaviour.h"

namespace UI {
class AudioPlayer;
}

class SettingDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<SettingDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/SettingDialog";

  static constexpr float kOnVolume = 0.1f;

  static void Show();

  engine::Ref<engine::ui::Toggle> MusicToggle;
  engine::Ref<engine::ui::Toggle> VideoToggle;  // the sound effects
  engine::Ref<engine::Object> Feedback;
  engine::Ref<UI::AudioPlayer> musicPlayer;
  engine::Ref<UI::AudioPlayer> VideoPlayer;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnMusicSwitch(bool on);
  void OnEffectSwitch(bool on);
  void OnThemeClick();
  void OnGameHelpClick();
  void OnEvaluateClick();
  void OnFeedbackClick();
  void OnGameIntroduceClick() {}
  void OnCloseClick();

 private:
  void RefreshFeedback();
  int configListener_ = 0;
  int musicListener_ = 0;
  int effectListener_ = 0;
};
