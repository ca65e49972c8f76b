// Notification times and the daily list.
#include <gtest/gtest.h>

#include <ctime>

#include "ClientFixture.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"

namespace clienttest {
namespace {

using GameClient::NotificationInfo;
using GameClient::NotificationTime;

// Seconds since the epoch for a local date and time. std::tm counts years from 1900 and months
// from 0, and -1 lets mktime work out daylight saving, so the tests hold in any time zone.
std::time_t LocalTime(int year, int month, int day, int h, int m, int s) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(NotificationTime, AddSecondCountsFromEachScheduling) {
  NotificationTime t;
  t.AddSecond = 3600;
  const std::time_t now = LocalTime(2026, 5, 4, 10, 30, 0);
  // The delay is added to the given time and turned into milliseconds. Scheduling 100 seconds
  // later moves the result by the same 100 seconds.
  EXPECT_EQ(t.ToTimeMillis(now), int64_t(now + 3600) * 1000);
  EXPECT_EQ(t.ToTimeMillis(now + 100), int64_t(now + 3700) * 1000);
  EXPECT_EQ(t.Hour, -1);  // nothing written back
}

TEST(NotificationTime, UnsetPartsAreFilledAndKept) {
  const std::time_t morning = LocalTime(2026, 5, 4, 9, 15, 40);
  NotificationTime evening;
  evening.Hour = 20;
  // With the hour set, unset minutes and seconds become 0 and are written back.
  EXPECT_EQ(evening.ToDateTime(morning), LocalTime(2026, 5, 4, 20, 0, 0));
  EXPECT_EQ(evening.Minute, 0);
  EXPECT_EQ(evening.Second, 0);

  // An unset hour takes that of the given time, but 15 minutes and 40 seconds aren't taken over:
  // 9:15:40 gives 9:00:00.
  NotificationTime unset;
  EXPECT_EQ(unset.ToDateTime(morning), LocalTime(2026, 5, 4, 9, 0, 0));  // earlier than now: today
  EXPECT_EQ(unset.Hour, 9);
  // The hour of the first conversion stays for later days.
  EXPECT_EQ(unset.ToDateTime(LocalTime(2026, 5, 5, 18, 0, 0)), LocalTime(2026, 5, 5, 9, 0, 0));
}

TEST(NotificationModule, AddRepeatKeepsOneEntryPerObject) {
  GameClient::NotificationModule m;
  auto a = std::make_shared<NotificationInfo>();
  a->Title = "Same";
  // Equal content in another object. Entries are told apart by pointer, so three calls leave two.
  auto b = std::make_shared<NotificationInfo>(*a);
  m.AddRepeat(a);
  m.AddRepeat(a);
  m.AddRepeat(b);
  EXPECT_EQ(m.RepeatDayMessage().size(), 2u);
}

TEST_F(ClientFixture, SendSchedulesOnceRegisterSchedulesTheDailyOnes) {
  StartHost();
  ASSERT_TRUE(world.RunUntil([] { return GameClient::Client::IsInited(); }));
  auto& notes = *GameClient::Client::Ins()->Notification;
  NotificationInfo once{"Title", "Back soon", {}};
  once.Time.AddSecond = 60;
  // Taken before sending, so the scheduled time can't be smaller even if the clock ticks in
  // between.
  const int64_t before = int64_t(std::time(nullptr) + 60) * 1000;
  notes.Send(once);
  ASSERT_EQ(device.Notifications().size(), 1u);
  EXPECT_FALSE(device.Notifications()[0].repeatDay);
  EXPECT_GE(device.Notifications()[0].timeMillis, before);
  EXPECT_EQ(LastCall("localNotification")->args[0], "Title");
  auto daily = std::make_shared<NotificationInfo>(NotificationInfo{"Daily", "Spin", {}});
  daily->Time.Hour = 12;
  notes.AddRepeat(daily);
  // Adds just the daily entry: the message sent above isn't scheduled again, so the count goes
  // from 1 to 2.
  notes.Register();
  ASSERT_EQ(device.Notifications().size(), 2u);
  EXPECT_TRUE(device.Notifications()[1].repeatDay);
  EXPECT_EQ(LastCall("localNotification")->args[3], "true");
}

}  // namespace
}  // namespace clienttest
