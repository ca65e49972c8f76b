// The cross-promotion dialog "UI/ZelvoAdDialog" over "UI/AlphaBGBlock": the held ad's picture
// and the QR code of its link, the install or the view hint by the ad's kind, a claim button
// and a back button that appears 3 seconds after each showing. Every close fetches the next ad.
#pragma once

#include <functional>

#include "client/ZelvoAdInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/RawImage.h"
#include "ui/UIBehaviour.h"

namespace UI {

class ZelvoAdDialog : public QUI::UIBehaviour {
 public:
  static constexpr double kBackDelaySeconds = 3;
  using OnReward = std::function<void(bool)>;

  // Nothing when the ads module holds no ad.
  static void Show(const OnReward& onReward);

  void OnUIShowArgs(OnReward onReward);
  void OnUIClose() override;
  void GetReward();
  void OnCloseClick();

  engine::Ref<engine::ui::RawImage> picture;
  engine::Ref<engine::ui::RawImage> qrCode;
  engine::Ref<engine::Object> backButton;
  engine::Ref<engine::Object> installPart;
  engine::Ref<engine::Object> viewPart;

  GameClient::ZelvoAdInfoPtr info;
  OnReward onReward;

 private:
  engine::Task ShowBackLater();
  // Closes this dialog's own group, if it is still open.
  void CloseSelf();
};

}  // namespace UI
