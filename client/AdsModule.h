// The client module through which the game shows and hides ads: every request goes to the
// Android side (the native module) unchanged, with the placement text the game passes. It
// has no pacing of its own; the ad service decides when a video or an interstitial may run.
// In TV mode (the client configuration's TVMode) it also runs the studio's own
// cross-promotion ads: one fetched at Ready, shown in its dialog by ShowZelvoAd, replaced
// after every close.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "client/ZelvoAds.h"

namespace engine::ui {
class RectTransform;
}

namespace GameClient {

class AdsModule : public BaseModule {
 public:
  using Callback = NativeDelegate::Callback;

  // The host's ads module, or none before the host exists.
  static AdsModule* Current();

  // Calls back first, then asks the Android side to initialise ads.
  void Init(std::function<void()> cb) override;
  // In TV mode: makes the cross-promotion source and fetches one ad.
  void Ready() override;
  void Destroy() override { zelvoAds_.reset(); }
  const char* Name() const override { return "AdsModule"; }

  void ShowVideo(const std::string& placement, Callback start, Callback finish);
  bool IsVideoReady(const std::string& placement);
  void ShowInter(const std::string& placement, Callback start, Callback finish);
  void ShowBanner(const std::string& placement, Callback start, Callback finish);
  void HideBanner();
  // A missing area logs "[AdModule]:ShowNative Rect is NULL" and sends nothing.
  void ShowNative(const engine::ui::RectTransform* area, const std::string& placement);
  void HideNative();
  void ShowFloat(const engine::ui::RectTransform* area, const std::string& placement);
  void HideFloat();
  // A missing area logs "[AdModule]:ShowBox Rect is NULL" and sends nothing.
  void ShowBox(const engine::ui::RectTransform* area, const std::string& placement);
  void HideBox();
  // Sends {"IsRemoveAds": IsRemoveAds} as "updateAdsConfig".
  void UpdateAdsConfig();
  // TV mode only: the held unclaimed ad opens its dialog at once; else the wait layer shows
  // while a new ad is fetched, and the dialog opens on success (a failure shows its error as
  // a tip and answers false).
  void ShowZelvoAd(const std::function<void(bool)>& onReward);
  // TV mode only: fetches the next ad (every close of the dialog replaces the held one).
  void CloseZelvoAd();

  // The cross-promotion source: none outside TV mode or before Ready.
  ZelvoAds* zelvoAds() const { return zelvoAds_.get(); }
  ZelvoAdInfoPtr ZelvoAdInfo() const { return zelvoAds_ ? zelvoAds_->AdInfo : nullptr; }
  bool IsZelvoAdReady() const { return zelvoAds_ && zelvoAds_->IsShow(); }
  // The page that shows an ad (the screens plug it in at start-up).
  using ZelvoDialogOpener = std::function<void(const std::function<void(bool)>& onReward)>;
  static void SetZelvoDialogOpener(ZelvoDialogOpener opener);

  // "{left}|{top from the top}|{width}|{height}" of the area in viewport units (0..1).
  static std::string GetCornerInfo(const engine::ui::RectTransform& area);

  bool IsRemoveAds = false;

 private:
  std::unique_ptr<ZelvoAds> zelvoAds_;
};

}  // namespace GameClient
