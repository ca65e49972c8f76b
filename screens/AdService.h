// The game's single door to rewarded videos and interstitials. A video's reward callback runs
// only when the Android side reports it watched to the end; an interstitial is requested only
// outside the remove-ads window and when its placement's counter (the configuration's
// "InterAd" object: placement → interval) comes due. Music pauses while an ad runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/json/JObject.h"
#include "game/IService.h"

namespace UI {

class AdService : public IOnlyLoadService {
 public:
  // The registry's ad service, or none before the registry exists.
  static AdService* Ins();

  ~AdService() override;
  void Load() override;
  void ShowVideo(std::function<void()> finishCb, std::function<void()> startCb = {});
  // True when an interstitial was requested from the Android side.
  bool ShowInter(const std::string& placement, std::function<void()> finishCb = {},
                 std::function<void()> startCb = {});
  void AddRemoveAdsTime();
  bool RemoveAds() const { return window_->running; }
  // Raised every second of the window with the seconds left.
  engine::Event<std::int64_t>& RemoveAdsChange() { return window_->change; }

  // The per-placement gate (public for the pacing rules' callers and tests).
  bool CheckInter(const std::string& placement);

 private:
  void ReadInterTargets();
  // The window's state, shared with its countdown task, which runs on the timer's object
  // and so may outlive the service.
  struct Window {
    bool running = false;
    std::int64_t end = 0;  // _removeAdsTime
    engine::Event<std::int64_t> change;
  };
  void StartCountdown();
  static engine::Task Countdown(std::weak_ptr<Window> window);

  int configListener_ = 0;
  std::shared_ptr<Window> window_ = std::make_shared<Window>();
  std::map<std::string, int> _interCount;
  QPlugin::Data::Json::JObjectPtr _interTargetCount;
};

}  // namespace UI
