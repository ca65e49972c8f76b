// The prop buttons of the real in-game page: a tap on the hint with stock takes tiles and
// uses one hint; a tap on a prop with none left opens the shop on it and uses nothing.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/GameBoard.h"
#include "screens/MainBoard.h"

namespace screenstest {
namespace {

class PropButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.ReachMainBoard());
    ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
    ASSERT_TRUE(g.UntilLive());
  }
  int Logged(std::string_view fragment) {
    int n = 0;
    for (auto& e : g.world().log().Entries()) n += e.text.find(fragment) != std::string::npos;
    return n;
  }
  Game g;
};

TEST_F(PropButtons, TheHintButtonTakesTilesAndUsesOneHint) {
  auto& common = UI::Services::Common();
  common.ChangeItemAmount(ItemType::Tips, 2 - common.GetItemAmount(ItemType::Tips));
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("TipBtn"));
  g.world().Step();
  EXPECT_EQ(g.Data().eliminateAreaOccupation, 3);
  EXPECT_EQ(common.GetItemAmount(ItemType::Tips), 1);
}

TEST_F(PropButtons, APropWithNoneLeftOpensTheShopOnIt) {
  auto& common = UI::Services::Common();
  common.ChangeItemAmount(ItemType::Revoke, -common.GetItemAmount(ItemType::Revoke));
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("RevokeBtn"));
  g.world().Step();
  EXPECT_EQ(Logged("[ShopDialog] Show type=104"), 1);
  EXPECT_EQ(common.GetItemAmount(ItemType::Revoke), 0);
}

}  // namespace
}  // namespace screenstest
