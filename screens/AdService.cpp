/*
 * Decides whether an ad may run, passes the request to the current ads module and wraps its
 * callbacks with the music pause and the reward check. Load reads the placement intervals, follows
 * configuration changes and restores the saved remove-ads window. A countdown task then watches
 * that window's end, and ShowInter refuses requests while it runs.
 */
#include "screens/AdService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "engine/base/Log.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/Services.h"
#include "screens/Analytics.h"
#include "screens/AudioManager.h"
#include "ui/CommonTip.h"

namespace UI {

namespace {
using QPlugin::Data::Json::JObjectPtr;
using QPlugin::Security::PlayerPrefsAES;

GameClient::ClientConfig* Config() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host && host->Config ? host->Config.get() : nullptr;
}

// A result without content counts as not watched, so it pays nothing.
bool Watched(const JObjectPtr& content) {
  return content && content->At("Status")->OptBool(false);
}

void PauseMusic() {
  if (AudioManager* a = AudioManager::Ins()) a->PauseMusic();
}
void ResumeMusic() {
  if (AudioManager* a = AudioManager::Ins()) a->UnPauseMusic();
}
}  // namespace

AdService* AdService::Ins() {
  return Services::Get<AdService>(ServiceSlot::Ad);
}

AdService::~AdService() {
  // The listener captures this service, so it must not stay in the configuration after the service
  // is gone.
  if (GameClient::ClientConfig* config = Config()) config->OnChange.RemoveListener(configListener_);
}

void AdService::Load() {
  ReadInterTargets();
  if (GameClient::ClientConfig* config = Config())
    configListener_ = config->OnChange.AddListener([this] { ReadInterTargets(); });
  try {
    // A window never ends later than one bought now would: an end further off was saved
    // under a clock since set back (or is damage).
    GameClient::ClientConfig* config = Config();
    window_->end =
        TimeUtil::SavedMoment(PlayerPrefsAES::GetLong("RemoveAdsTime", 0), TimeUtil::Timestamp(),
                              std::max(config ? config->RemoveAdsTime : 300, 0));
  } catch (const std::logic_error&) {
    window_->end = 0;  // no settings store (tests of other parts)
  }
  // An end already past also goes through the countdown, whose first step clears the running flag.
  if (window_->end != 0) StartCountdown();
}

void AdService::ReadInterTargets() {
  GameClient::ClientConfig* config = Config();
  auto value = config ? (*config)["InterAd"] : nullptr;
  // Without an "InterAd" object the targets are null, and CheckInter then lets each request
  // through.
  _interTargetCount = value && value->IsObject() ? value->AsObject() : nullptr;
}

bool AdService::CheckInter(const std::string& placement) {
  if (!_interTargetCount || placement.empty()) return true;
  // Counts requests per placement, in memory only. With a target of 3 the first two return false,
  // the third returns true and resets the count to 0. A target of 0 or 1 makes each request due.
  const int count = _interCount[placement] + 1;
  const int target = _interTargetCount->At(placement)->OptInt(0);
  if (count >= target) {
    _interCount[placement] = 0;
    return true;
  }
  _interCount[placement] = count;
  return false;
}

bool AdService::ShowInter(const std::string& placement, std::function<void()> finishCb,
                          std::function<void()> startCb) {
  // The window is tested first, so requests made during it do not advance the placement's counter.
  if (window_->running || !CheckInter(placement)) return false;
  Analytics::Event("Ad_Is_Play", {{placement, "1"}});
  if (placement == "win" || placement == "lose")
    Analytics::Event("Ad_Is_Level_Play", {{"Ad_Is_Level_Play", "1"}});
  if (placement == "ReturnGame")
    Analytics::Event("Ad_Is_Resume_Play", {{"Ad_Is_Resume_Play", "1"}});
  engine::LogDebug("[" + placement + "] => ShowInter");
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  if (!ads) return false;
  ads->ShowInter(
      placement,
      [startCb](JObjectPtr) {
        PauseMusic();
        if (startCb) startCb();
      },
      [finishCb](JObjectPtr) {
        ResumeMusic();
        if (finishCb) finishCb();
      });
  return true;
}

void AdService::ShowVideo(std::function<void()> finishCb, std::function<void()> startCb) {
  GameClient::AdsModule* ads = GameClient::AdsModule::Current();
  if (!ads || !ads->IsVideoReady("")) {
    CommonTip::Show(LocalizedUtil::T("Video_Not_Ready"));
    return;
  }
  ads->ShowVideo(
      "",
      [startCb](JObjectPtr) {
        PauseMusic();
        if (startCb) startCb();
      },
      [finishCb](JObjectPtr content) {
        // Music resumes whether or not the video was watched to the end; only the reward depends
        // on that.
        ResumeMusic();
        if (!Watched(content)) {
          CommonTip::Show(LocalizedUtil::T("Video_Not_Complete"));
          return;
        }
        // The reward waits for the end of the frame instead of running inside the ad callback.
        if (finishCb) Timer::EndOfFrame(finishCb);
      });
}

void AdService::AddRemoveAdsTime() {
  GameClient::ClientConfig* config = Config();
  // The window is counted from now, not added to what is left: with 300 seconds, buying at 1000
  // ends at 1300, and buying again at 1100 ends at 1400.
  window_->end = TimeUtil::Timestamp() + (config ? config->RemoveAdsTime : 300);
  try {
    PlayerPrefsAES::SetLong("RemoveAdsTime", window_->end);
  } catch (const std::logic_error&) {
  }
  StartCountdown();
}

void AdService::StartCountdown() {
  // Set here as well as in the task, so RemoveAds is true as soon as the window is bought.
  window_->running = true;
  Timer::StartCoroutineByThis(Countdown(window_));
}

engine::Task AdService::Countdown(std::weak_ptr<Window> weak) {
  for (;;) {
    std::shared_ptr<Window> w = weak.lock();
    if (!w) co_return;
    // The rest is taken from the clock each time, so a late wake-up does not stretch the window.
    const std::int64_t left = w->end - TimeUtil::Timestamp();
    w->running = true;
    // Listeners also get the last value, zero or less, and RemoveAds still reads true during that
    // call.
    w->change.Invoke(left);
    if (left <= 0) {
      w->running = false;
      co_return;
    }
    // Drops the strong reference before waiting; held across the wait, it would keep the window
    // alive after the service and the task would not stop early.
    w.reset();
    co_await engine::WaitRealSeconds(1);
  }
}

}  // namespace UI
