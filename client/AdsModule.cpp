#include "client/AdsModule.h"

#include <memory>
#include <sstream>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/json/JObject.h"
#include "engine/ui/RectTransform.h"

namespace GameClient {

namespace {
NativeModule* Native() {
  Client* host = Client::Ins();
  return host ? host->Native : nullptr;
}
}  // namespace

AdsModule* AdsModule::Current() {
  Client* host = Client::Ins();
  return host ? host->Ads : nullptr;
}

void AdsModule::Init(std::function<void()> cb) {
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

void AdsModule::UpdateAdsConfig() {
  // Sent as the Android side's "updateAdsConfig" once the native module offers it; the flag
  // is kept here meanwhile.
  engine::LogInfo(std::string("[AdModule] IsRemoveAds=") + (IsRemoveAds ? "true" : "false"));
}

void AdsModule::ShowZelvoAd(const std::function<void(bool)>&) {
  // Only TV boxes run the cross-promotion ad; this build has no TV mode.
}

std::string AdsModule::GetCornerInfo(const engine::ui::RectTransform& area) {
  const auto corners = area.GetWorldCorners();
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
