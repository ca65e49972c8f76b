/*
 * Ties two switches to the volumes of the audio manager's players, and the feedback button to the
 * client configuration. Each showing fetches the players, sets the switches from their volumes and
 * only then listens for changes, which OnMusicSwitch and OnEffectSwitch turn back into volumes.
 * The configuration listener lives from OnEnable to OnDisable, whereas the switch listeners stay
 * until the next showing replaces them. The theme, help and rating entries each open a dialog of
 * their own.
 */
#include "screens/SettingDialog.h"

#include "client/Client.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/EvaluateDialog.h"
#include "screens/GameHelpDialog.h"
#include "screens/ModMenu.h"
#include "screens/ThemeDialog.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(SettingDialog, "SettingDialog")
    .field("MusicToggle", &SettingDialog::MusicToggle)
    .field("VideoToggle", &SettingDialog::VideoToggle)
    .field("Feedback", &SettingDialog::Feedback)
    .method("OnThemeClick", &SettingDialog::OnThemeClick)
    .method("OnGameHelpClick", &SettingDialog::OnGameHelpClick)
    .method("OnEvaluateClick", &SettingDialog::OnEvaluateClick)
    .method("OnFeedbackClick", &SettingDialog::OnFeedbackClick)
    .method("OnGameIntroduceClick", &SettingDialog::OnGameIntroduceClick)
    .method("OnCloseClick", &SettingDialog::OnCloseClick);

namespace {
// Null while there is no client or the client has no configuration, so callers test the result.
GameClient::ClientConfig* Config() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Config.get() : nullptr;
}
}  // namespace

void SettingDialog::Show() {
  UI::ModMenu::OverlayDialog<SettingDialog>();
  UI::AudioManager::PlaySfx("Audio/dialog");
}

void SettingDialog::OnEnable() {
  if (GameClient::ClientConfig* config = Config()) {
    engine::Ref<SettingDialog> self(this);
    // The handler tests its reference first, so a configuration change that arrives after the
    // dialog is gone does nothing.
    configListener_ = config->OnChange.AddListener([self] {
      if (SettingDialog* d = self.Get()) d->RefreshFeedback();
    });
  }
}

void SettingDialog::OnDisable() {
  if (GameClient::ClientConfig* config = Config(); config && configListener_)
    config->OnChange.RemoveListener(configListener_);
  // An id of 0 stands for no listener, which keeps a second OnDisable from removing the same one
  // again.
  configListener_ = 0;
}

void SettingDialog::RefreshFeedback() {
  GameClient::ClientConfig* config = Config();
  // Without a configuration the button is hidden, just as when feedback is not supported.
  if (Feedback) Feedback->SetActive(config && config->SupportFeedback);
}

// A switch sets its player's volume once however often the dialog was opened: the handler of
// an earlier showing is replaced, not added to.
void SettingDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::UIBehaviour::OnUIShow(args);
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) {
    musicPlayer = audio->musicPlayer.Get();
    VideoPlayer = audio->sfxPlayer.Get();
  }
  engine::Ref<SettingDialog> self(this);
  if (engine::ui::Toggle* t = MusicToggle.Get()) {
    if (musicListener_) t->onValueChanged.RemoveListener(musicListener_);
    // Set without notifying, because showing the state is not a change by the player. A volume of
    // 0.5 shows as on and stays 0.5 until the switch is flipped; with no player the switch shows
    // off.
    t->SetIsOnWithoutNotify(musicPlayer && musicPlayer->Vol() >= kOnVolume);
    musicListener_ = t->onValueChanged.AddListener([self](bool on) {
      if (SettingDialog* d = self.Get()) d->OnMusicSwitch(on);
    });
  }
  if (engine::ui::Toggle* t = VideoToggle.Get()) {
    if (effectListener_) t->onValueChanged.RemoveListener(effectListener_);
    t->SetIsOnWithoutNotify(VideoPlayer && VideoPlayer->Vol() >= kOnVolume);
    effectListener_ = t->onValueChanged.AddListener([self](bool on) {
      if (SettingDialog* d = self.Get()) d->OnEffectSwitch(on);
    });
  }
  RefreshFeedback();
}

void SettingDialog::OnUIClose() {
  UI::AudioManager::PlaySfx("Audio/dialog");
  QUI::UIBehaviour::OnUIClose();
}

void SettingDialog::OnMusicSwitch(bool on) {
  // The switch knows only full volume and silence: a player at 0.5 that is switched off and on
  // again ends at 1.
  if (UI::AudioPlayer* p = musicPlayer.Get()) p->SetVol(on ? 1.0f : 0.0f);
}

void SettingDialog::OnEffectSwitch(bool on) {
  if (UI::AudioPlayer* p = VideoPlayer.Get()) p->SetVol(on ? 1.0f : 0.0f);
}

void SettingDialog::OnThemeClick() {
  ThemeDialog::Show();
}

void SettingDialog::OnGameHelpClick() {
  GameHelpDialog::Show();
}

void SettingDialog::OnEvaluateClick() {
  EvaluateDialog::Show();
}

// The About panel belongs to the account dialog, which is not part of this build yet: the
// request is logged.
void SettingDialog::OnFeedbackClick() {
  engine::LogInfo("[SettingDialog] About panel asked for");
}

void SettingDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}
