#include "screens/RegisterScreens.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/AdButton.h"
#include "screens/AudioManager.h"
#include "screens/AudioPlayer.h"
#include "screens/AudioSource.h"
#include "screens/AutoAudioBtn.h"
#include "screens/EvaluateDialog.h"
#include "screens/GameBoard.h"
#include "screens/GameController.h"
#include "screens/GetCoinDialog.h"
#include "screens/ItemAmount.h"
#include "screens/LoseDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/MusicBtn.h"
#include "screens/PauseDialog.h"
#include "screens/PlaySfxOnEnable.h"
#include "screens/ReviveDialog.h"
#include "screens/WinDialog.h"

void RegisterScreens() {
  engine::RegisterComponent<UI::AudioManager>();
  engine::RegisterComponent<UI::AudioPlayer>();
  engine::RegisterComponent<UI::AudioSource>();
  engine::RegisterComponent<UI::AutoAudioBtn>();
  engine::RegisterComponent<UI::MusicBtn>();
  engine::RegisterComponent<UI::PlaySfxOnEnable>();
  engine::RegisterComponent<UI::ModMenu>();
  engine::RegisterComponent<UI::MainBoard>();
  engine::RegisterComponent<UI::GameBoard>();
  engine::RegisterComponent<GameController>();
  engine::RegisterComponent<UI::WinDialog>();
  engine::RegisterComponent<UI::LoseDialog>();
  engine::RegisterComponent<ReviveDialog>();
  engine::RegisterComponent<UI::PauseDialog>();
  engine::RegisterComponent<EvaluateDialog>();
  engine::RegisterComponent<UI::GetCoinDialog>();
  engine::RegisterComponent<UI::ItemAmount>();
  engine::RegisterComponent<UI::AdButton>();
}
