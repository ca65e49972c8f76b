// The weekly window in which cross-promotion ads are hidden, from the configuration's
// "AdHideTime" [[startDay, endDay], [startHour, endHour]]: days 0 = Sunday … 6 = Saturday
// (a window may wrap past Sunday, in the Monday-first week), hours h with
// startHour <= h < endHour of the local clock.
#pragma once

#include <optional>
#include <vector>

#include "engine/json/JArray.h"

namespace GameClient {

class AdShowTime {
 public:
  // None (logged) when the array is not of that form or a day lies outside 0..6.
  static std::optional<AdShowTime> From(const QPlugin::Data::Json::JArrayPtr& hideTime);

  int StartDay = 0, EndDay = 0, StartHour = 0, EndHour = 0;
  std::vector<int> weekDays;

  // Whether the ad is shown on `weekDay` (0 = Sunday) at `hour`; rebuilds weekDays.
  bool IsShow(int weekDay, int hour);
  // The same for the local clock now.
  bool IsShow();

  static constexpr int kWeekOrder[7] = {1, 2, 3, 4, 5, 6, 0};  // Monday first
};

}  // namespace GameClient
