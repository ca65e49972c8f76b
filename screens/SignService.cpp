#include "screens/SignService.h"

#include <algorithm>

#include "engine/io/SettingsStore.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/GameEvents.h"
#include "game/SavedPrefs.h"
#include "game/Services.h"
#include "screens/SignDialog.h"

namespace UI {

using QPlugin::Security::PlayerPrefsAES;

SignService* SignService::Ins() {
  return Services::Get<SignService>(ServiceSlot::Sign);
}

SignService::~SignService() {
  if (listener_) EventManager::MainBoardShow.Remove(listener_);
}

void SignService::Load() {
  if (listener_) EventManager::MainBoardShow.Remove(listener_);
  listener_ = EventManager::MainBoardShow.Register(
      [this](const GameEvent&, const GameEventArgs&) { OnMainBoardShow(); });
  if (PrefsAvailable()) {
    _lastSignTime = PlayerPrefsAES::GetLong("LastSignTime", 0);
    // A saved count outside the week (a damaged value) reads as a finished week.
    signedCount_ = std::clamp(PlayerPrefsAES::GetInt("SignedCount", 0), 0, kDays);
  }
}

void SignService::OnMainBoardShow() {
  if (CheckSign()) SignDialog::Show();
}

bool SignService::AlreadyGet() const {
  return AlreadyGet(TimeUtil::Timestamp());
}

// A sign-in at today's midnight sharp is today's. A clock set back to an earlier day also
// reads as signed (the last sign-in lies after that day's start), so no day pays twice.
bool SignService::AlreadyGet(std::int64_t now) const {
  return _lastSignTime != 0 && TimeUtil::TodayStamp(now) <= _lastSignTime;
}

bool SignService::CheckSign() {
  return CheckSign(TimeUtil::Timestamp());
}

bool SignService::CheckSign(std::int64_t now) {
  if (_lastSignTime == 0) return true;
  if (AlreadyGet(now)) return false;
  // Yesterday's midnight by the calendar (a day may be 23 or 25 hours long): a sign-in
  // before it means a whole day was missed.
  const std::int64_t today = TimeUtil::TodayStamp(now);
  const std::int64_t yesterday = TimeUtil::TodayStamp(today - 1);
  if (_lastSignTime < yesterday || signedCount_ >= kDays) signedCount_ = 0;
  return true;
}

void SignService::SignIn() {
  SignIn(TimeUtil::Timestamp());
}

void SignService::SignIn(std::int64_t now) {
  _lastSignTime = now;
  signedCount_ = std::min(signedCount_ + 1, kDays);
  SaveStatus();
}

void SignService::SaveStatus() {
  if (!PrefsAvailable()) return;
  PlayerPrefsAES::SetLong("LastSignTime", _lastSignTime);
  PlayerPrefsAES::SetInt("SignedCount", signedCount_);
  UI::Services::Common().WriteFile();
}

}  // namespace UI
