// The client module through which the game shows and hides ads: every request goes to the
// Android side (the native module) unchanged, with the placement text the game passes. It
// has no pacing of its own; the ad service decides when a video or an interstitial may run.
// The cross-promotion ads of TV boxes are not part of this build: ShowZelvoAd and
// CloseZelvoAd do nothing outside TV mode, which is the only mode here.
#pragma once

#include <functional>
#include <string>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"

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
  void UpdateAdsConfig();
  void ShowZelvoAd(const std::function<void(bool)>& onReward);
  void CloseZelvoAd() {}

  // "{left}|{top from the top}|{width}|{height}" of the area in viewport units (0..1).
  static std::string GetCornerInfo(const engine::ui::RectTransform& area);

  bool IsRemoveAds = false;
};

}  // namespace GameClient
