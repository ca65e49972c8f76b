// The prop buttons of the real in-game page: a tap on the hint with stock takes tiles and
// uses one hint; a tap on a prop with none left opens the shop on it and uses nothing.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/GameBoard.h"
#include "screens/LevelDialog.h"
#include "screens/ShopDialog.h"

namespace screenstest {
namespace {

class PropButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.ReachMainBoard());
    UI::LevelDialog::Play(6);  // a level without a lesson over the page
    ASSERT_TRUE(g.UntilLive());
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
  UI::ShopDialog* shop = g.world().FindObjectOfType<UI::ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->itemType, ItemType::Revoke);
  EXPECT_EQ(common.GetItemAmount(ItemType::Revoke), 0);
}

}  // namespace
}  // namespace screenstest
