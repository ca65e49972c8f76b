// Fuzzes the readers of the game's saved state. The input is a set of saved values, one a line:
// the first byte picks the key, the rest of the line is the text stored under it (enciphered,
// as the game stores it). Then every service that reads saved values loads from them: the
// wallet and progress record, the sign-in streak, today's counts, the lucky spin, the
// remove-ads window and the data controller. Whatever is stored, each must load without a
// crash or undefined behaviour into a state the game can hold; that state is checked here.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/testing/World.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/CommonService.h"
#include "game/DataController.h"
#include "game/SavedNumbers.h"
#include "screens/AdService.h"
#include "screens/SignService.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"

namespace {

using QPlugin::Security::PlayerPrefsAES;

constexpr const char* kKeys[] = {"CommonInfo",
                                 "GuideDone",
                                 "LastSignTime",
                                 "SignedCount",
                                 "TodayInfo",
                                 "TodayRefreshTime",
                                 "SpinService_nextTimeStamp",
                                 "SpinService_canSpin",
                                 "RemoveAdsTime",
                                 "DataController_strSquareIndex",
                                 "DataController_strSceneIndex",
                                 "DataController_strGameTimes",
                                 "DataController_strPauseInterStamp",
                                 "DataController_strIsEvaluate",
                                 "DataController_strEvaluateLevel"};
constexpr int kLevels = 30;

void Require(bool holds) {
  if (!holds) __builtin_trap();  // a state the game can't hold: a finding
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One World for every input, never torn down (the engine's own statics go first at exit);
  // its store is replaced by one that can never be written (its folder can't be made), so saves
  // fail quietly instead of writing files.
  static engine::testing::World& world = *new engine::testing::World({.seed = 5});
  static engine::SettingsStore store(std::filesystem::path("/dev/null/tristack-fuzz/settings.txt"));
  PlayerPrefsAES::UseStore(&store);
  engine::LogCapture quiet;
  store.DeleteAll();

  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    if (line.empty()) continue;
    const char* key = kKeys[static_cast<unsigned char>(line[0]) % std::size(kKeys)];
    PlayerPrefsAES::SetString(key, line.substr(1));
  }
  const std::int64_t now = UI::TimeUtil::Timestamp();

  UI::CommonService common;
  common.Load(kLevels);
  Require(common.Level() >= 1 && common.Level() <= kLevels + 1);
  Require(common.TotalStar() >= 0 && common.TotalStar() <= UI::kMaxStars * kLevels);
  for (const UI::LeveInfo& l : common.LeveInfos())
    Require(l.StarCount >= 0 && l.StarCount <= UI::kMaxStars);
  for (ItemType t : UI::CommonService::kTypes)
    Require(common.GetItemAmount(t) >= 0 && common.GetItemAmount(t) <= UI::kMaxHeld);
  Require(common.Money >= 0 && common.Money <= UI::kMaxHeld);
  Require(common.WatchNum >= 0 && common.WatchNum <= UI::kMaxHeld);

  {
    UI::SignService sign;
    sign.Load();
    Require(sign.SignedCount() >= 0 && sign.SignedCount() <= UI::SignService::kDays);
    Require(sign.LastSignTime() >= 0 && sign.LastSignTime() <= now + UI::TimeUtil::OneDay);
    (void)sign.CheckSign();
  }
  {
    UI::TodayService today;
    today.Load();
  }
  {
    SpinService spin;
    spin.Load();
    (void)spin.TimeCountDownStr();
  }
  {
    UI::AdService ads;
    ads.Load();
  }
  if (DataController* controller = DataController::Instance()) {
    Require(controller->GameTimes >= 0 && controller->GameTimes <= UI::kMaxHeld);
    Require(controller->PauseInterStamp >= 0 &&
            controller->PauseInterStamp <= now + UI::TimeUtil::OneDay);
    world.Destroy(&controller->object());
  }
  world.Step();  // ends the tasks of the services gone
  PlayerPrefsAES::UseStore(nullptr);
  return 0;
}
