/*
 * Maps the page's four events onto a pair of show and hide calls. Both choose the ad kind from
 * adsType at the time of the call, so changing it while an ad is up would send the hide to the
 * other kind.
 */
#include "screens/NativeAds.h"

#include "client/AdsModule.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::NativeAds, "NativeAds")
    .field("adsType", &UI::NativeAds::adsType)
    .field("rect", &UI::NativeAds::rect);

namespace UI {

void NativeAds::OnUIShow(const QUI::UIArgs&) {
  ShowAd();
}
void NativeAds::OnUIResume(bool) {
  ShowAd();
}
void NativeAds::OnUIPause(bool) {
  HideAd();
}
void NativeAds::OnUIClose() {
  HideAd();
}

void NativeAds::ShowAd() {
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  // Without an ads module the page simply shows no ad.
  if (!ads) return;
  const engine::ui::RectTransform* area = rect.Get();
  if (adsType == NativeAdsType::Float)
    ads->ShowFloat(area, "");
  else
    ads->ShowNative(area, "");
}

void NativeAds::HideAd() {
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  if (!ads) return;
  if (adsType == NativeAdsType::Float)
    ads->HideFloat();
  else
    ads->HideNative();
}

}  // namespace UI
