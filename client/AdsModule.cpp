/*
 * Passes ad requests on to the client's native module, which is looked up anew on each call, so a
 * request made without a client or module does nothing. Native, float and box ads are placed by a
 * string of screen fractions worked out from a UI rectangle. A second path, for TV mode, fetches
 * ads through ZelvoAds and shows them in a dialog whose opener is plugged in from outside; it
 * stays idle until Ready has run in TV mode.
 */
#include "client/AdsModule.h"

#include <memory>
#include <sstream>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/json/JObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/CommonTip.h"
#include "ui/WaitTip.h"

namespace GameClient {

namespace {
NativeModule* Native() {
  Client* host = Client::Ins();
  return host ? host->Native : nullptr;
}
bool TVMode() {
  Client* host = Client::Ins();
  return host && host->Config && host->Config->TVMode;
}
AdsModule::ZelvoDialogOpener& Opener() {
  // One opener for the whole program, not one per module, so it can be set before any AdsModule
  // exists.
  static AdsModule::ZelvoDialogOpener opener;
  return opener;
}
}  // namespace

void AdsModule::SetZelvoDialogOpener(ZelvoDialogOpener opener) {
  Opener() = std::move(opener);
}

void AdsModule::Ready() {
  // zelvoAds_ stays null outside TV mode, and the methods that use it take null as their sign to
  // do nothing. TVMode has also established that the client exists, so it can be dereferenced
  // below.
  if (!TVMode()) return;
  zelvoAds_ = std::make_unique<ZelvoAds>(Client::Ins()->world());
  zelvoAds_->Init();
}

AdsModule* AdsModule::Current() {
  Client* host = Client::Ins();
  return host ? host->Ads : nullptr;
}

void AdsModule::Init(std::function<void()> cb) {
  // The callback runs before the native ads are initialised and even when there is no native
  // module, so it does not signal that ads are ready. It must hold a function, as calling an empty
  // one throws.
  cb();
  if (NativeModule* native = Native()) native->InitAds();
}

void AdsModule::ShowVideo(const std::string& placement, Callback start, Callback finish) {
  if (NativeModule* native = Native())
    native->ShowVideoAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) {
  NativeModule* native = Native();
  return native && native->IsVideoAdsReady(placement);
}

void AdsModule::ShowInter(const std::string& placement, Callback start, Callback finish) {
  if (NativeModule* native = Native())
    native->ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, Callback start, Callback finish) {
  if (NativeModule* native = Native())
    native->ShowBannerAds(placement, std::move(start), std::move(finish));
}

void AdsModule::HideBanner() {
  if (NativeModule* native = Native()) native->HideBannerAds();
}

void AdsModule::ShowNative(const engine::ui::RectTransform* area, const std::string& placement) {
  if (!area) {
    engine::LogError("[AdModule]:ShowNative Rect is NULL");
    return;
  }
  if (NativeModule* native = Native()) native->ShowNativeAds(placement, GetCornerInfo(*area));
}

void AdsModule::HideNative() {
  if (NativeModule* native = Native()) native->HideNativeAds();
}

void AdsModule::ShowFloat(const engine::ui::RectTransform* area, const std::string& placement) {
  if (!area) {
    engine::LogError("[AdModule]:ShowFloat Rect is NULL");
    return;
  }
  if (NativeModule* native = Native()) native->ShowFloatAds(placement, GetCornerInfo(*area));
}

void AdsModule::HideFloat() {
  if (NativeModule* native = Native()) native->HideFloatAds();
}

void AdsModule::ShowBox(const engine::ui::RectTransform* area, const std::string& placement) {
  if (!area) {
    engine::LogError("[AdModule]:ShowBox Rect is NULL");
    return;
  }
  if (NativeModule* native = Native()) native->ShowBoxAds(placement, GetCornerInfo(*area));
}

void AdsModule::HideBox() {
  if (NativeModule* native = Native()) native->HideBoxAds();
}

void AdsModule::UpdateAdsConfig() {
  auto config = std::make_shared<QPlugin::Data::Json::JObject>();
  config->Set("IsRemoveAds", IsRemoveAds);
  if (NativeModule* native = Native()) native->UpdateAdsConfig(config);
}

void AdsModule::ShowZelvoAd(const std::function<void(bool)>& onReward) {
  if (!zelvoAds_) return;  // TV mode only
  // A copy, so a request still waiting for its ad keeps the opener it started with.
  const ZelvoDialogOpener opener = Opener();
  // An ad already at hand whose reward has not been given is shown again without a new fetch.
  if (zelvoAds_->AdInfo && !zelvoAds_->AdInfo->IsRewarded) {
    if (opener) opener(onReward);
    return;
  }
  // Shown before the request, so that an answer arriving within GetAd itself still hides the tip
  // last.
  UI::WaitTip::Show();
  // Both functions are captured by value, because onReward is only a reference to the caller's
  // object and the answer may come after this method returns.
  zelvoAds_->GetAd([opener, onReward](bool ok, const ZelvoAdInfoPtr&, const std::string& error) {
    UI::WaitTip::Hide();
    if (ok) {
      if (opener) opener(onReward);
      return;
    }
    UI::CommonTip::Show(error);
    if (onReward) onReward(false);
  });
}

void AdsModule::CloseZelvoAd() {
  if (zelvoAds_) zelvoAds_->GetAd(nullptr);
}

// Gives left|top|width|height as fractions of the screen, with top measured downwards from the
// upper edge. On a 1080 × 1920 screen, corner 1 at (270, 1440) and corner 3 at (810, 960) give
// 0.25|0.25|0.5|0.25.
std::string AdsModule::GetCornerInfo(const engine::ui::RectTransform& area) {
  const auto corners = area.GetWorldCorners();
  // With no current world the divisors stay 1 and the corners go through unscaled.
  float w = 1, h = 1;
  if (engine::World* world = engine::World::Current()) {
    w = static_cast<float>(world->screen().width());
    h = static_cast<float>(world->screen().height());
  }
  const float left = corners[1].x / w, top = corners[1].y / h;
  const float right = corners[3].x / w, bottom = corners[3].y / h;
  std::ostringstream s;
  s << left << "|" << 1 - top << "|" << right - left << "|" << top - bottom;
  return s.str();
}

}  // namespace GameClient
