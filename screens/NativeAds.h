// A page component that shows a native or floating ad over `rect` while its page is the one
// in view: shown when the page opens or comes back, hidden when something covers it or it
// closes. Sits on the root object of a page template.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBehaviour.h"

namespace UI {

enum class NativeAdsType { Native = 0, Float = 1 };

class NativeAds : public QUI::UIBehaviour {
 public:
  NativeAdsType adsType = NativeAdsType::Native;
  engine::Ref<engine::ui::RectTransform> rect;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIPause(bool cover) override;
  void OnUIClose() override;

 private:
  void ShowAd();
  void HideAd();
};

}  // namespace UI
