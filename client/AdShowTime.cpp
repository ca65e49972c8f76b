/*
 * Parses a weekly window of days and hours and decides whether a given moment falls outside it,
 * which means the ad is shown. From yields a window only when its days are valid; a caller left
 * without one has no window to hide ads in.
 */
#include "client/AdShowTime.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "engine/base/Log.h"

namespace GameClient {
namespace {

// Turns a day number into its place in the Monday-first week: Monday (1) gives 0, Sunday (0) gives
// 6.
int PositionOf(int day) {
  const auto* it =
      std::find(std::begin(AdShowTime::kWeekOrder), std::end(AdShowTime::kWeekOrder), day);
  return static_cast<int>(it - std::begin(AdShowTime::kWeekOrder));
}

}  // namespace

std::optional<AdShowTime> AdShowTime::From(const QPlugin::Data::Json::JArrayPtr& hideTime) {
  try {
    if (!hideTime || hideTime->Count() < 2) throw std::invalid_argument("two pairs expected");
    const auto days = hideTime->At(0)->AsArray();
    const auto hours = hideTime->At(1)->AsArray();
    AdShowTime t;
    t.StartDay = days->At(0)->AsInt();
    t.EndDay = days->At(1)->AsInt();
    t.StartHour = hours->At(0)->AsInt();
    t.EndHour = hours->At(1)->AsInt();
    if (t.StartDay < 0 || t.StartDay > 6 || t.EndDay < 0 || t.EndDay > 6)
      throw std::invalid_argument("days are 0 to 6");
    return t;
  } catch (const std::exception& e) {
    engine::LogWarning(std::string("[ZelvoAds] \"AdHideTime\" unusable, ads shown: ") + e.what());
    return std::nullopt;
  }
}

bool AdShowTime::IsShow(int weekDay, int hour) {
  const int s = PositionOf(StartDay), e = PositionOf(EndDay);
  weekDays.clear();
  // The window runs over the week's end. From Saturday (6, place 5) to Monday (1, place 0) it
  // lists Monday, Saturday and Sunday.
  if (e < s) {
    for (int i = 0; i <= e; ++i) weekDays.push_back(kWeekOrder[i]);
    for (int i = s; i < 7; ++i) weekDays.push_back(kWeekOrder[i]);
  } else {
    for (int i = s; i <= e; ++i) weekDays.push_back(kWeekOrder[i]);
  }
  if (std::find(weekDays.begin(), weekDays.end(), weekDay) == weekDays.end()) return true;
  // The hours apply to each listed day separately. With 9 to 18, hour 8 is shown, 9 and 17 are
  // hidden, and 18 is shown again.
  if (hour < StartHour) return true;
  if (hour < EndHour) return false;
  return true;
}

bool AdShowTime::IsShow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_wday also counts from Sunday as 0, so it needs no conversion.
  return IsShow(local.tm_wday, local.tm_hour);
}

}  // namespace GameClient
