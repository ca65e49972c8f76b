// What nothing in the game opens or uses yet, as it behaves now: the piggy bank's
// saved record and page root, and the older skin offer.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/json/Json.h"
#include "screens/GetThemeDialog.h"
#include "screens/ModPiggyBank.h"
#include "screens/SaveMoney.h"
#include "screens/UnusedSkinPages.h"

namespace screenstest {
namespace {

using QPlugin::Data::Json::JObject;

TEST(SaveMoneyInfo, ReadsTheBalanceAndTheVideosAndNothingElse) {
  struct Case {
    const char* json;
    int money, watch;
  };
  for (const Case& c :
       {Case{R"({"Money": 120, "watchNum": 2})", 120, 2}, Case{R"({"Money": "120"})", 0, 0},
        Case{R"({"Money": -5, "watchNum": 1})", 0, 1}, Case{R"({})", 0, 0}}) {
    const UI::SaveMoneyInfo info(JObject::OptParse(c.json));
    EXPECT_EQ(info.Money, c.money) << c.json;
    EXPECT_EQ(info.WatchNum, c.watch) << c.json;
  }
  const UI::SaveMoneyInfo none(nullptr);
  EXPECT_EQ(none.Money, 0);
}

TEST(ModPiggyBank, IsARootOfItsOwnAndTheOldSkinOfferOpensNothingWithoutASkin) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  engine::Object* root = g.world().CreateObject("PiggyBankRoot");
  root->AddComponent<ModPiggyBank>();
  EXPECT_EQ(ModPiggyBank::Ins(), root->GetComponent<ModPiggyBank>());
  EXPECT_TRUE(ModPiggyBank::Ins()->Pages.empty()) << "nothing opens pages on it";
  GetSkinDiaiog::Show();
  g.world().Steps(5);
  EXPECT_EQ(g.world().FindObjectOfType<GetThemeDialog>(), nullptr);
  EXPECT_TRUE(g.world().log().Contains(engine::LogLevel::Error, "[GetSkinDiaiog]"));
}

}  // namespace
}  // namespace screenstest
