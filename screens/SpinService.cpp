#include "screens/SpinService.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Tools.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/SavedPrefs.h"
#include "game/Services.h"

using QPlugin::Security::PlayerPrefsAES;

SpinService* SpinService::Ins() {
  return UI::Services::Get<SpinService>(UI::ServiceSlot::Spin);
}

// The registry may outlive the world, so nothing of the engine is touched here: the checking
// task holds the state weakly and ends at its next check.
SpinService::~SpinService() = default;

void SpinService::Load() {
  if (PrefsAvailable()) {
    state_->nextTimeStamp =
        UI::TimeUtil::SavedMoment(PlayerPrefsAES::GetLong("SpinService_nextTimeStamp", 0),
                                  UI::TimeUtil::Timestamp(), kCoolDownSeconds);
    state_->canSpin = PlayerPrefsAES::GetBool("SpinService_canSpin", true);
  }
  StartCountDown();
}

void SpinService::Save() {
  if (!PrefsAvailable()) return;
  PlayerPrefsAES::SetLong("SpinService_nextTimeStamp", state_->nextTimeStamp);
  PlayerPrefsAES::SetBool("SpinService_canSpin", state_->canSpin);
}

void SpinService::WatchAddTime() {
  WatchAddTime(UI::TimeUtil::Timestamp());
}

void SpinService::WatchAddTime(std::int64_t now) {
  state_->nextTimeStamp = now + kCoolDownSeconds;
  state_->canSpin = false;
  StartCountDown();
  Save();
}

std::string SpinService::TimeCountDownStr() const {
  return TimeCountDownStr(UI::TimeUtil::Timestamp());
}

std::string SpinService::TimeCountDownStr(std::int64_t now) const {
  return Tools::TimeFormat(state_->nextTimeStamp - now);
}

bool SpinService::Poll(std::int64_t now) {
  return Poll(*state_, now);
}

bool SpinService::Poll(State& state, std::int64_t now) {
  if (state.canSpin) return false;
  // A rest never lasts longer than its 30 minutes: an end further off than that was saved
  // under a clock that has since been set back, and is moved to 30 minutes from now.
  state.nextTimeStamp = std::min(state.nextTimeStamp, now + kCoolDownSeconds);
  if (now < state.nextTimeStamp) return false;
  state.canSpin = true;
  UI::EventManager::CanSpin.Trigger();
  return true;
}

bool SpinService::CountingDown() const {
  return state_->counting;
}

engine::Task SpinService::CountDown(std::weak_ptr<State> weak) {
  // Clears the flag however the task ends (its frame is destroyed with it).
  struct Counting {
    std::weak_ptr<State> state;
    ~Counting() {
      if (auto s = state.lock()) s->counting = false;
    }
  } counting{weak};
  if (auto s = weak.lock()) s->counting = true;
  while (true) {
    auto state = weak.lock();
    if (!state || state->canSpin) co_return;
    if (Poll(*state, UI::TimeUtil::Timestamp())) co_return;
    state.reset();
    co_await engine::WaitRealSeconds(1);
  }
}

// One checking task at a time: a new rest replaces the task of the one before, so an end
// that already lies in the past is never reported twice.
void SpinService::StartCountDown() {
  StopCountDown();
  if (state_->canSpin) return;
  DataController* data = DataController::Instance();
  if (!data) return;
  owner_ = data;
  task_ = data->StartTask(CountDown(state_));
}

void SpinService::StopCountDown() {
  if (DataController* data = owner_.Get(); data && task_) data->StopTask(task_);
  task_ = {};
  owner_.Reset();
  state_->counting = false;
}
