/*
 * Shows and hides the countdown text from the ad service's remaining-time event, and decides what
 * a click does. OnEnable subscribes and OnDisable unsubscribes, with subscribed_ and listener_
 * carrying the subscription between them.
 */
#include "screens/NoAdBtn.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/common/TimeUtil.h"
#include "screens/AdService.h"
#include "screens/NoAdDialog.h"

ENGINE_COMPONENT(UI::NoAdBtn, "NoAdBtn").field("timeText", &UI::NoAdBtn::timeText);

namespace UI {

void NoAdBtn::OnEnable() {
  if (timeText) timeText->object().SetActive(false);
  subscribed_ = AdService::Ins();
  if (subscribed_)
    listener_ = subscribed_->RemoveAdsChange().AddListener(
        [this](std::int64_t left) { OnRemoveAdsChange(left); });
}

void NoAdBtn::OnDisable() {
  // The stored pointer is only compared first: after a service swap it may point to a destroyed
  // object, so it must not be dereferenced.
  if (subscribed_ && subscribed_ == AdService::Ins())
    subscribed_->RemoveAdsChange().RemoveListener(listener_);
  subscribed_ = nullptr;
}

void NoAdBtn::OnRemoveAdsChange(std::int64_t left) {
  if (!timeText) return;
  if (left <= 0) {
    timeText->object().SetActive(false);
    return;
  }
  timeText->object().SetActive(true);
  timeText->SetText(TimeUtil::FormatTime(left));
}

void NoAdBtn::OnPointerClick(engine::ui::PointerEventData&) {
  AdService* ads = AdService::Ins();
  // While a remove-ads window runs the click does nothing; without a service the dialog still
  // opens.
  if (ads && ads->RemoveAds()) return;
  NoAdDialog::Show();
}

}  // namespace UI
