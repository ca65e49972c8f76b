// The calendar-day services: the sign-in streak across midnight, missed days, the eighth day,
// a clock set back and a daylight-saving change, and the daily counters.
#include <gtest/gtest.h>

#include "MetaHarness.h"
#include "engine/io/SettingsStore.h"
#include "foundation/common/Utils.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/Services.h"
#include "screens/SignService.h"
#include "screens/TodayService.h"

namespace screenstest {
namespace {

using H = MetaHarness;
using QPlugin::Security::PlayerPrefsAES;

struct SignCase {
  const char* name;
  std::vector<std::int64_t> signs;  // sign-ins, each at its moment
  std::int64_t checkAt;
  bool expectOpen;  // CheckSign's answer
  int expectCount;  // SignedCount after the check: the day offered is count + 1
};

TEST(SignService, DayTable) {
  H h;  // sets the zone before the moments below are computed
  const std::vector<SignCase> cases = {
      {"first start ever", {}, H::Local(2026, 12, 1, 9), true, 0},
      {"23:59 then 00:01 is the next day",
       {H::Local(2026, 12, 1, 23, 59)},
       H::Local(2026, 12, 2, 0, 1),
       true,
       1},
      {"the same day again", {H::Local(2026, 12, 1, 8)}, H::Local(2026, 12, 1, 23, 59), false, 1},
      {"a missed day starts over",
       {H::Local(2026, 12, 1, 23, 59)},
       H::Local(2026, 12, 3, 0, 1),
       true,
       0},
      {"day 8 starts over",
       {H::Local(2026, 12, 1, 10), H::Local(2026, 12, 2, 10), H::Local(2026, 12, 3, 10),
        H::Local(2026, 12, 4, 10), H::Local(2026, 12, 5, 10), H::Local(2026, 12, 6, 10),
        H::Local(2026, 12, 7, 10)},
       H::Local(2026, 12, 8, 10),
       true,
       0},
      {"a clock set back a day pays nothing",
       {H::Local(2026, 12, 2, 10)},
       H::Local(2026, 12, 1, 10),
       false,
       1},
      {"a clock set back within the day pays nothing",
       {H::Local(2026, 12, 2, 10)},
       H::Local(2026, 12, 2, 7),
       false,
       1},
      {"signed at midnight sharp is today's",
       {H::Local(2026, 12, 2, 0, 0, 0)},
       H::Local(2026, 12, 2, 20),
       false,
       1},
      // 25 October 2026 has 25 hours in this zone: 00:30 that day to the next midnight is
      // more than 86,400 s, yet only the calendar counts.
      {"a 25-hour day is one day",
       {H::Local(2026, 10, 25, 0, 30)},
       H::Local(2026, 10, 26, 23, 30),
       true,
       1},
      {"a 23-hour day is one day",
       {H::Local(2026, 3, 29, 0, 30)},
       H::Local(2026, 3, 30, 0, 10),
       true,
       1},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefsAES::Store().DeleteAll();
    UI::SignService s;
    s.Load();
    for (std::int64_t t : c.signs) {
      ASSERT_TRUE(s.CheckSign(t));
      s.SignIn(t);
    }
    EXPECT_EQ(s.CheckSign(c.checkAt), c.expectOpen);
    EXPECT_EQ(s.SignedCount(), c.expectCount);
    EXPECT_EQ(s.AlreadyGet(c.checkAt), !c.expectOpen);
  }
}

TEST(SignService, TheStreakIsSavedAtEachSignIn) {
  H h;
  {
    UI::SignService s;
    s.Load();
    s.SignIn(H::Local(2026, 12, 1, 12));
  }
  EXPECT_EQ(PlayerPrefsAES::GetInt("SignedCount", 0), 1);
  EXPECT_EQ(PlayerPrefsAES::GetLong("LastSignTime", 0), H::Local(2026, 12, 1, 12));
  UI::SignService again;
  again.Load();
  EXPECT_EQ(again.SignedCount(), 1);
  // A damaged count outside the week reads as a finished one.
  PlayerPrefsAES::SetInt("SignedCount", 40);
  UI::SignService damaged;
  damaged.Load();
  EXPECT_EQ(damaged.SignedCount(), 7);
}

// A sign-in saved far ahead of the clock (a clock since set back) holds today only: it counts
// as made now, saved so, and the next day pays again with the streak going on.
TEST(SignService, ASignInFarAheadOfTheClockHoldsTodayOnly) {
  H h;
  PlayerPrefsAES::Store().DeleteAll();
  UI::SignService s;
  s.Load();
  s.SignIn(H::Local(2028, 1, 1, 12));
  EXPECT_FALSE(s.CheckSign(H::Local(2026, 12, 1, 10)));
  EXPECT_EQ(PlayerPrefsAES::GetLong("LastSignTime", 0), H::Local(2026, 12, 1, 10));
  EXPECT_TRUE(s.CheckSign(H::Local(2026, 12, 2, 10)));
  EXPECT_EQ(s.SignedCount(), 1);
}

TEST(TodayService, TheCountersStartAgainOnANewDayOnly) {
  H h;
  UI::TodayService t;  // not loaded: its load would clear on today's real date
  t.CheckRefresh(H::Local(2026, 12, 1, 23, 50));
  t.SetValue(UI::TodayType::SpinCount, 2);
  t.Save();
  // Started again the same day: kept.
  t.CheckRefresh(H::Local(2026, 12, 1, 23, 59));
  EXPECT_EQ(t.GetValue(UI::TodayType::SpinCount, 0), 2);
  EXPECT_EQ(UI::Utils::GetJson("TodayInfo")->ToString(), R"({"SpinCount":2})");
  // Clock set back a day: kept, nothing handed out again.
  t.CheckRefresh(H::Local(2026, 11, 30, 12));
  EXPECT_EQ(t.GetValue(UI::TodayType::SpinCount, 0), 2);
  // The first start of the next day clears it.
  int changes = 0;
  t.OnTodayChange.AddListener([&] { ++changes; });
  t.CheckRefresh(H::Local(2026, 12, 2, 0, 1));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(t.GetValue(UI::TodayType::SpinCount, 0), 0);
  EXPECT_EQ(UI::Utils::GetJson("TodayInfo")->ToString(), R"({})");
}

TEST(TodayService, UnknownNamesReadAsTheSpinCount) {
  H h;
  PlayerPrefsAES::SetLong("TodayRefreshTime", H::Local(2099, 1, 1));
  PlayerPrefsAES::SetString("TodayInfo", R"({"Whatever":3})");
  UI::TodayService t;
  t.Load();
  EXPECT_EQ(t.GetValue(UI::TodayType::SpinCount, 0), 3);
}

TEST(SignService, MainBoardShowOpensTheDialogOnADayNotSigned) {
  H h;
  UI::Services::LoadServices();
  UI::SignService* s = UI::SignService::Ins();
  ASSERT_NE(s, nullptr);
  UI::EventManager::MainBoardShow.Trigger();
  for (const auto& e : h.world.log().Entries())
    if (e.level >= engine::LogLevel::Warning) ADD_FAILURE() << e.text;
  ASSERT_NE(h.Top("SignDialog"), nullptr);
  // Signed today: the next main board shows no dialog.
  h.root->Back(true);
  ASSERT_EQ(h.Top("SignDialog"), nullptr);
  s->SignIn();
  UI::EventManager::MainBoardShow.Trigger();
  EXPECT_EQ(h.Top("SignDialog"), nullptr);
}

}  // namespace
}  // namespace screenstest
