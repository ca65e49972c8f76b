#include "screens/TodayService.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Utils.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/SavedPrefs.h"
#include "game/Services.h"

namespace UI {

namespace J = QPlugin::Data::Json;
using QPlugin::Security::PlayerPrefsAES;

TodayService* TodayService::Ins() {
  return Services::Get<TodayService>(ServiceSlot::Today);
}

void TodayService::Load() {
  _todayValues.clear();
  if (PrefsAvailable()) {
    J::JTokenPtr info = Utils::GetJson("TodayInfo");
    if (auto object = std::dynamic_pointer_cast<J::JObject>(info)) {
      for (const auto& member : object->Members()) {
        const J::JTokenPtr& v = member.value;
        if (!v || !v->IsNumber()) continue;
        _todayValues[ParseTodayType(std::string_view(member.key))] = v->OptInt(0);
      }
    }
  }
  CheckRefresh();
}

void TodayService::CheckRefresh() {
  CheckRefresh(TimeUtil::Timestamp());
}

void TodayService::CheckRefresh(std::int64_t now) {
  std::int64_t last = PrefsAvailable() ? PlayerPrefsAES::GetLong("TodayRefreshTime", 0) : 0;
  // A clearing more than a day ahead of the clock was saved under a clock since set back: it
  // counts as made now, so tomorrow clears again instead of that far-off day.
  if (last >= 0 && last - TimeUtil::OneDay > now) {
    last = now;
    PlayerPrefsAES::SetLong("TodayRefreshTime", now);
  }
  // Cleared already on this calendar day (a clock set back to an earlier day also lands
  // here, so yesterday's counts are not handed out twice).
  // A clearing at midnight sharp belongs to the new day too.
  if (TimeUtil::TodayStamp(now) <= last) return;
  if (PrefsAvailable()) PlayerPrefsAES::SetLong("TodayRefreshTime", now);
  _todayValues.clear();
  Save();
  OnTodayChange.Invoke();
  engine::LogInfo("[Today] 今日数值刷新");
}

int TodayService::GetValue(TodayType type, int def) {
  auto it = _todayValues.find(type);
  if (it != _todayValues.end()) return it->second;
  _todayValues[type] = def;
  return def;
}

void TodayService::SetValue(TodayType type, int value) {
  _todayValues[type] = value;
}

void TodayService::Save() {
  auto o = std::make_shared<J::JObject>();
  for (const auto& [type, value] : _todayValues) o->Set(TodayTypeName(type), value);
  if (PrefsAvailable()) Utils::SaveJson("TodayInfo", o);
}

}  // namespace UI
