/*
 * Keeps the player's progress and item amounts in memory and copies them as one JSON object into
 * the enciphered settings. Load comes first, since it builds the level records that SetLevel
 * needs. A change updates memory, then SaveNow stores the whole record and writes the file (or
 * leaves that to the open payout), and only then are listeners or the piggy-bank event told, so
 * they read settled values. While PrefsAvailable() is false, loading gives defaults and saving
 * stores nothing.
 */
#include "game/CommonService.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/json/Json.h"
#include "foundation/common/Utils.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/SavedPrefs.h"
#include "game/Services.h"

namespace UI {

namespace J = QPlugin::Data::Json;

bool LeveInfo::IsUnlock() const {
  return Services::Common().Level() >= Level;
}

bool LeveInfo::IsCurrent() const {
  return Services::Common().Level() == Level;
}

// Stars never go down. The gain lets SetLevel keep the total without a recount: from 2 stars, a
// win with 3 returns 1 and a win with 1 returns 0.
int LeveInfo::SetStar(int star) {
  if (StarCount >= star) return 0;
  int gain = star - StarCount;
  StarCount = star;
  return gain;
}

const char* CommonService::TypeName(ItemType type) {
  switch (type) {
    case ItemType::None:
      return "None";
    case ItemType::Coin:
      return "Coin";
    case ItemType::Tips:
      return "Tips";
    case ItemType::Refresh:
      return "Refresh";
    case ItemType::Revoke:
      return "Revoke";
  }
  return "None";
}

void CommonService::Load(int totalLevel) {
  J::JTokenPtr info = PrefsAvailable() ? Utils::GetJson("CommonInfo")
                                       : J::JTokenPtr(std::make_shared<J::JObject>());
  // A missing member or one that is not a number gives the default, so one bad value does not
  // spoil the rest of the record.
  auto readInt = [&](const char* key, int def) {
    auto v = info->At(key);
    return v && v->IsNumber() ? v->AsInt() : def;
  };
  level_ = readInt("Level", 1);
  auto gift = info->At("GiftBox");
  GiftBox = gift && gift->IsBool() ? gift->AsBool() : false;
  Money = readInt("Money", 0);
  WatchNum = readInt("WatchNum", 0);
  levels_.clear();
  totalStar_ = 0;
  // Stars are stored under the level number as text ("1", "2", ...). The record of level n sits at
  // levels_[n - 1], which SetLevel relies on.
  for (int level = 1; level <= totalLevel; ++level) {
    int stars = readInt(std::to_string(level).c_str(), 0);
    totalStar_ += stars;
    levels_.emplace_back(level, stars);
  }
  amounts_.clear();
  // Drops the registered listeners, so whoever listens must register again after a load. Ids go on
  // counting, so an old id cannot match a new listener.
  changes_.clear();
  for (ItemType t : kTypes) {
    bool prop = t == ItemType::Tips || t == ItemType::Refresh || t == ItemType::Revoke;
    amounts_[t] = readInt(TypeName(t), prop ? 5 : 0);
    changes_[t];
  }
  guideDone_ =
      PrefsAvailable() ? QPlugin::Security::PlayerPrefsAES::GetBool("GuideDone", false) : false;
}

void CommonService::Save() const {
  auto o = std::make_shared<J::JObject>();
  o->Set("Level", level_);
  o->Set("GiftBox", GiftBox);
  o->Set("Money", Money);
  o->Set("WatchNum", WatchNum);
  for (const LeveInfo& l : levels_) o->Set(std::to_string(l.Level), l.StarCount);
  for (ItemType t : kTypes) o->Set(TypeName(t), GetItemAmount(t));
  if (PrefsAvailable()) Utils::SaveJson("CommonInfo", o);
}

void CommonService::SaveNow() const {
  Save();
  // Written through to the file at once, not at the store's next throttled write: a crash
  // right after a win or a purchase must not lose it.
  WriteFile();
}

void CommonService::WriteFile() const {
  if (payouts_ > 0) return;  // the payout's end writes it, with everything else it changed
  if (PrefsAvailable()) QPlugin::Security::PlayerPrefsAES::Store().Save();
}

int CommonService::GetItemAmount(ItemType type) const {
  auto it = amounts_.find(type);
  return it == amounts_.end() ? 0 : it->second;
}

// The amount stops at zero: holding 3, a change of -5 leaves 0. ConsumeItem is the call that
// refuses instead.
void CommonService::ChangeItemAmount(ItemType type, int amount) {
  int& held = amounts_[type];
  held = std::max(0, held + amount);
  SaveNow();
  // Being a copy, it also still calls a listener that an earlier one removed in this round.
  auto listeners = changes_[type];  // a listener may remove itself
  for (auto& [id, fn] : listeners) fn();
}

void CommonService::ConsumeItem(ItemType type, int amount,
                                const std::function<void(bool)>& onDone) {
  if (GetItemAmount(type) < amount) {
    if (onDone) onDone(false);
    return;
  }
  ChangeItemAmount(type, -amount);
  if (onDone) onDone(true);
}

int CommonService::AddItemChange(ItemType type, std::function<void()> callback) {
  int id = nextListener_++;
  changes_[type][id] = std::move(callback);
  return id;
}

void CommonService::RemoveItemChange(ItemType type, int id) {
  changes_[type].erase(id);
}

void CommonService::SetLevel(int level, int star) {
  // A level without a record is a caller's mistake: fail before anything changes.
  if (level < 1 || level > static_cast<int>(levels_.size()))
    throw std::out_of_range("CommonService.SetLevel: level " + std::to_string(level) +
                            " is outside 1.." + std::to_string(levels_.size()));
  // Adds only the gain, so replaying a level does not count its stars twice.
  totalStar_ += levels_[level - 1].SetStar(star);
  // Replaying an earlier level leaves progress alone. Winning the last level N gives N + 1, a
  // level without a record.
  if (level >= level_) level_ = level + 1;
  SaveNow();
}

bool CommonService::SetMoney() {
  engine::World* world = engine::World::Current();
  static engine::Random fallback;
  return SetMoney(world ? world->random() : fallback);
}

bool CommonService::SetMoney(engine::Random& random) {
  if (!(random.value() < 0.3f)) return false;
  const PigCongig& pig = DataController::Instance()->pigCongig;
  if (Money >= pig.Level2) return false;
  // The last gain is cut to the cap: with a cap of 100, a gain of 10 on 95 gives 100, and later
  // calls return false.
  Money = std::min(Money + pig.CoinFromEliminate, pig.Level2);
  SaveNow();
  EventManager::AddPigMoney.Trigger();
  return true;
}

void CommonService::SetGuideState() {
  if (guideDone_) return;
  guideDone_ = true;
  if (PrefsAvailable()) QPlugin::Security::PlayerPrefsAES::SetBool("GuideDone", true);
}

}  // namespace UI
