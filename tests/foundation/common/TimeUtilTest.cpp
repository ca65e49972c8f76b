/*
 * Checks the formatting of second counts and the search for local midnight. Formatting treats the
 * seconds as a time of day, so the hour wraps at 24. The midnight cases pass a fixed instant and
 * set the process's time zone for one block at a time, which makes the results independent of the
 * machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "TimeZone.h"
#include "foundation/common/TimeUtil.h"

TEST(TimeUtil, FormatTimeByDuration) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0s"},          {-5, "0s"},          {7, "07s"},      {59, "59s"},
      {60, "01:00"},      {61, "01:01"},       {3599, "59:59"}, {3600, "01:00:00"},
      {3661, "01:01:01"}, {90000, "01:00:00"},  // the hour of the day: a day wraps
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(UI::TimeUtil::FormatTime(seconds), text) << seconds;
}

TEST(TimeUtil, FormatTimeWithAFormat) {
  // 3725 s is 1 h 2 min 5 s: H prints the hour unpadded, mm pads the minute to two digits, and the
  // quoted h is literal text.
  EXPECT_EQ(UI::TimeUtil::FormatTime(3725, "H'h'mm"), "1h02");
  EXPECT_EQ(UI::TimeUtil::FormatTime(3725, "mm:ss"), "02:05");
  EXPECT_EQ(UI::TimeUtil::FormatTime(65, "m\\m s\"s\""), "1m 5s");
  EXPECT_EQ(UI::TimeUtil::FormatTime(90061, "dd HH"), "02 01");  // 1 day in: the 2nd
}

TEST(TimeUtil, TimestampIsTheClockInSeconds) {
  const std::int64_t before = std::time(nullptr);
  const std::int64_t now = UI::TimeUtil::Timestamp();
  EXPECT_GE(now, before);
  EXPECT_LE(now, before + 5);
  EXPECT_LE(UI::TimeUtil::TodayStamp(), now);
  // The margin is 25 hours and not 24, since a local day can last that long when the clocks go
  // back.
  EXPECT_GT(UI::TimeUtil::TodayStamp() + 25 * UI::TimeUtil::OneH, now);
}

TEST(TimeUtil, TodayStampIsLocalMidnight) {
  const std::int64_t noonUtc = 1767052800 + 12 * 3600;  // 2025-12-30 12:00 UTC
  {
    testing_support::TimeZone zone("UTC0");
    EXPECT_EQ(UI::TimeUtil::TodayStamp(noonUtc), 1767052800);
  }
  {
    testing_support::TimeZone zone("CST-8");  // UTC+8: 20:00 local, midnight 16:00 UTC
    EXPECT_EQ(UI::TimeUtil::TodayStamp(noonUtc), 1767052800 - 8 * 3600);
    EXPECT_EQ(UI::TimeUtil::TodayStamp(1767052800 - 8 * 3600),
              1767052800 - 8 * 3600);  // midnight itself
  }
  {
    testing_support::TimeZone zone("EST5");  // UTC-5: 07:00 local
    // At 07:00 local the day began seven hours earlier, at 05:00 UTC.
    EXPECT_EQ(UI::TimeUtil::TodayStamp(noonUtc), 1767052800 + 5 * 3600);
  }
}
