#include "screens/ZelvoAdDialog.h"

#include "client/AdsModule.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"
#include "ui/CommonTip.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::ZelvoAdDialog, "ZelvoAdDialog")
    .field("picture", &UI::ZelvoAdDialog::picture)
    .field("qrCode", &UI::ZelvoAdDialog::qrCode)
    .field("backButton", &UI::ZelvoAdDialog::backButton)
    .field("installPart", &UI::ZelvoAdDialog::installPart)
    .field("viewPart", &UI::ZelvoAdDialog::viewPart)
    .method("OnUIShowArgs", &UI::ZelvoAdDialog::OnUIShowArgs)
    .method("GetReward", &UI::ZelvoAdDialog::GetReward)
    .method("OnCloseClick", &UI::ZelvoAdDialog::OnCloseClick);

namespace UI {

void ZelvoAdDialog::Show(const OnReward& onReward) {
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  if (!ads || !ads->ZelvoAdInfo()) return;
  if (ModMenu* menu = ModMenu::Ins())
    menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/ZelvoAdDialog"}, {onReward});
}

void ZelvoAdDialog::OnUIShowArgs(OnReward reward) {
  onReward = std::move(reward);
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  info = ads ? ads->ZelvoAdInfo() : nullptr;
  if (installPart) installPart->SetActive(info && info->ADType == GameClient::ZelvoAdType::Install);
  if (viewPart) viewPart->SetActive(info && info->ADType == GameClient::ZelvoAdType::View);
  if (backButton) backButton->SetActive(false);
  StartTask(ShowBackLater());
  if (!info) return;
  engine::Ref<ZelvoAdDialog> self(this);
  GameClient::ZelvoAdInfoPtr shown = info;
  info->LoadADTextureAysnc([self, shown] {
    ZelvoAdDialog* dialog = self.Get();
    if (!dialog || dialog->info != shown) return;  // closed, or showing another ad meanwhile
    if (dialog->picture && shown->ADTexture != engine::render::kNoTexture)
      dialog->picture->SetTexture(shown->ADTexture);
    if (dialog->qrCode && shown->QRCodeTexture != engine::render::kNoTexture)
      dialog->qrCode->SetTexture(shown->QRCodeTexture);
  });
}

engine::Task ZelvoAdDialog::ShowBackLater() {
  co_await engine::WaitSeconds(kBackDelaySeconds);
  if (backButton) backButton->SetActive(true);
}

void ZelvoAdDialog::OnUIClose() {
  if (GameClient::AdsModule* ads = GameClient::AdsModule::Current()) ads->CloseZelvoAd();
}

void ZelvoAdDialog::GetReward() {
  if (!info) return;
  if (info->IsRewarded) {
    CommonTip::Show("奖励已经领取过啦");
    return;
  }
  engine::Ref<ZelvoAdDialog> self(this);
  OnReward reward = onReward;
  info->GetReward([self, reward](bool rewarded) {
    if (ZelvoAdDialog* dialog = self.Get(); dialog && rewarded) dialog->CloseSelf();
    if (reward) reward(rewarded);
  });
}

void ZelvoAdDialog::OnCloseClick() {
  CloseSelf();
}

void ZelvoAdDialog::CloseSelf() {
  QUI::UIStack::CloseGroupOf(object());
}

}  // namespace UI
