// The clock functions of the daily features: Unix seconds now, the Unix seconds of today's
// local midnight, and duration texts. The forms taking `now` exist for tests and callers that
// already read the clock; the plain ones read the device clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UI {

class TimeUtil {
 public:
  static constexpr std::int64_t OneM = 60;
  static constexpr std::int64_t OneH = 3600;
  static constexpr std::int64_t OneDay = 86400;

  // Unix time in whole seconds (independent of the time zone).
  static std::int64_t Timestamp();
  // Unix time of 00:00 of the local day that contains `now` (the device's time zone).
  static std::int64_t TodayStamp();
  static std::int64_t TodayStamp(std::int64_t now);
  // A moment read from saved data, bounded by the clock: one before 1970 reads as 0 (never);
  // one more than `maxAhead` seconds after `now` was saved under a clock since set back, and
  // reads as `now + maxAhead`, the latest the game itself could have saved.
  static std::int64_t SavedMoment(std::int64_t saved, std::int64_t now, std::int64_t maxAhead);

  // A duration in seconds as a clock text, read as that many seconds after 1970-01-01 00:00
  // UTC: "0s" when not above 0; without a format "ss's'" under a minute ("07s"), "mm:ss"
  // under an hour, else "HH:mm:ss" (the hour of the day: a day or more shows its remainder).
  // A format uses H, HH, h, hh, m, mm, s, ss, d, dd, quoted literals ('s' or "s") and
  // backslash escapes; any other character stands for itself.
  static std::string FormatTime(std::int64_t timestamp,
                                std::optional<std::string_view> format = std::nullopt);
};

}  // namespace UI
