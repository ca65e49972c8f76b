// The props' and meta pages through the real game: the shop with its pending prop, the
// piggy bank's take-outs, the one-time gift, the treasure box, the extra slot dialog and the
// tutorial overlay, all tapped through the hit test.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "game/DataController.h"
#include "game/DefineData.h"
#include "game/GuideKeys.h"
#include "game/Props.h"
#include "game/Services.h"
#include "game/SquareCell.h"
#include "game/TakeOutBtn.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/BuyItemDialog.h"
#include "screens/GameBoard.h"
#include "screens/GiftDialog.h"
#include "screens/GuideBoard.h"
#include "screens/LevelDialog.h"
#include "screens/MainBoard.h"
#include "screens/PiggyBankDialog.h"
#include "screens/ReceiveBoxDialog.h"
#include "screens/ShopDialog.h"
#include "screens/TreasureBox.h"

namespace screenstest {
namespace {

// Each test gets its own fixture object and so its own Game, already standing on the main board
// when the test body starts.
class PropPages : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(g.ReachMainBoard()); }
  UI::CommonService& Common() { return UI::Services::Common(); }
  // The service takes a difference, not a total: with 5 held and 3 wanted, it is passed -2.
  void SetAmount(ItemType t, int n) { Common().ChangeItemAmount(t, n - Common().GetItemAmount(t)); }
  int Logged(std::string_view fragment) {
    int n = 0;
    for (auto& e : g.world().log().Entries()) n += e.text.find(fragment) != std::string::npos;
    return n;
  }
  // Gives null when no such page is found, which the tests use to check that a dialog has closed.
  template <typename T>
  T* Open() {
    return g.world().FindObjectOfType<T>();
  }
  void PlayLevel(int level) {
    UI::LevelDialog::Play(level);
    ASSERT_TRUE(g.UntilLive());
  }
  Game g;
};

// Follows one wanted prop through the shop twice. Unbought, it stays in `itemType` and closing the
// shop leads to BuyItemDialog; bought, `itemType` goes back to None and closing leads nowhere.
TEST_F(PropPages, TheShopKeepsThePendingPropUntilItIsBought) {
  PlayLevel(6);  // no lesson over the page
  SetAmount(ItemType::Revoke, 0);
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("RevokeBtn"));
  g.world().Steps(5);
  UI::ShopDialog* shop = Open<UI::ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->itemType, ItemType::Revoke);
  // The level stands still while the shop is open, and goes on further down only after the
  // follow-up dialog is closed too.
  EXPECT_FALSE(g.Data().isGameStart);
  const int price = g.Data().GetItemCost(ItemType::Revoke);
  ASSERT_GT(price, 0);
  // One coin short is the closest refusal: neither the prop nor the coins may change.
  SetAmount(ItemType::Coin, price - 1);
  // The balance was changed past the open shop, so the shop is told to read it again before the
  // tap.
  shop->ReadCoin();
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Offers/Offer2/RevokeOnClick"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), 0);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), price - 1);
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Close"));
  g.world().Steps(10);
  UI::BuyItemDialog* buy = Open<UI::BuyItemDialog>();
  ASSERT_NE(buy, nullptr) << "the prop still wanted is offered once more";
  EXPECT_EQ(buy->Type(), ItemType::Revoke);
  ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Close"));
  g.world().Steps(10);
  EXPECT_TRUE(g.Data().isGameStart);

  UI::ShopDialog::Show(ItemType::Tips);
  g.world().Steps(5);
  shop = Open<UI::ShopDialog>();
  ASSERT_NE(shop, nullptr);
  SetAmount(ItemType::Coin, 1000);
  shop->ReadCoin();
  const int before = Common().GetItemAmount(ItemType::Tips);
  const int tipPrice = g.Data().GetItemCost(ItemType::Tips);
  // Price and quantity are read from the game's own data, so the checks hold when an offer is
  // rebalanced, as long as the price stays within the 1000 coins given.
  const int quantity = shop->ProP[1]->buyNum;
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Offers/Offer1/TipsClick"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Tips), before + quantity);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 1000 - tipPrice);
  EXPECT_EQ(shop->itemType, ItemType::None);
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Close"));
  g.world().Steps(10);
  EXPECT_EQ(Open<UI::BuyItemDialog>(), nullptr) << "nothing left to offer";
}

// Buys all three offers in one visit and compares each with its own `buyNum`, so an offer wired to
// another one's kind or quantity shows up.
TEST_F(PropPages, EachOfferAddsItsOwnQuantity) {
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Shop"));
  g.world().Steps(5);
  UI::ShopDialog* shop = Open<UI::ShopDialog>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->ProP.size(), 3u);
  // Plenty for three purchases in a row, so that no tap is refused for want of coins.
  SetAmount(ItemType::Coin, 100000);
  shop->ReadCoin();
  const char* buttons[] = {"Panel/Offers/Offer0/RefreshOnClick", "Panel/Offers/Offer1/TipsClick",
                           "Panel/Offers/Offer2/RevokeOnClick"};
  // Button i must belong to `ProP[i]`: the path decides what is tapped, the offer what is
  // expected. The amount is read anew on each turn.
  for (size_t i = 0; i < 3; ++i) {
    Props* offer = shop->ProP[i].Get();
    const int before = Common().GetItemAmount(offer->itemType);
    ASSERT_TRUE(g.TapIn<UI::ShopDialog>(buttons[i]));
    EXPECT_EQ(Common().GetItemAmount(offer->itemType), before + offer->buyNum) << i;
  }
}

// Takes the bank through four states: over the ceiling with too few videos, a single payout, a
// double payout, and one coin below the minimum. `Money` and `WatchNum` are set by hand between
// them, followed by ReadCoinNum so the open dialog takes them in.
TEST_F(PropPages, PiggyBankFillsToItsCeilingAndPaysAfterTheVideos) {
  PigCongig& pig = g.Data().pigCongig;
  pig = PigCongig{100, 300, 10, 1, 3, 0, 0};
  // 350 is above the ceiling of 300, so the dialog offers 300 and the bar is full at 1.0.
  Common().Money = 350;
  Common().WatchNum = 0;
  SetAmount(ItemType::Coin, 0);
  UI::PiggyBankDialog::Show();
  g.world().Steps(5);
  UI::PiggyBankDialog* d = Open<UI::PiggyBankDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CoinNum, 300);
  EXPECT_EQ(d->CoinText->text(), "300");
  EXPECT_FLOAT_EQ(d->progress->fillAmount(), 1.0f);
  ASSERT_EQ(d->TakeBtn.size(), 2u);
  EXPECT_EQ(d->TakeBtn[1]->WatchNum, 3);
  // The double take-out needs three videos: the first counts for both buttons.
  ASSERT_TRUE(g.TapIn<UI::PiggyBankDialog>("Panel/Take1/OnTakeOutClick2"));
  // The video needs some steps to finish before it is counted.
  g.world().Steps(30);
  EXPECT_EQ(Common().WatchNum, 1);
  EXPECT_EQ(d->TakeBtn[0]->WatchProgress, 1);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 0);
  // The one video counted above is enough for this button, so it pays 300 at once and empties both
  // counters.
  ASSERT_TRUE(g.TapIn<UI::PiggyBankDialog>("Panel/Take0/OnTakeOutClick1"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 300);
  EXPECT_EQ(Common().Money, 0);
  EXPECT_EQ(Common().WatchNum, 0);

  Common().Money = 350;
  // All three videos count as watched, so the tap pays without another one: twice the capped 300
  // on top of the 300 held makes 900.
  Common().WatchNum = 3;
  d->ReadCoinNum();
  ASSERT_TRUE(g.TapIn<UI::PiggyBankDialog>("Panel/Take1/OnTakeOutClick2"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 900);

  // One below the minimum of 100: the tap pays nothing, and `WatchNum` staying 0 shows that no
  // video was counted either.
  Common().Money = 99;
  d->ReadCoinNum();
  ASSERT_TRUE(g.TapIn<UI::PiggyBankDialog>("Panel/Take0/OnTakeOutClick1"));
  g.world().Steps(30);
  EXPECT_EQ(Common().WatchNum, 0);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 900);
}

// The same button is tapped twice, first with no video ready and then with one. The refused try
// must leave the dialog open and the gift unclaimed, or the second tap could not succeed.
TEST_F(PropPages, TheGiftPaysOnceAfterAWatchedVideo) {
  Common().GiftBox = false;
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Gift"));
  g.world().Steps(5);
  UI::GiftDialog* d = Open<UI::GiftDialog>();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_gifts.size(), 4u);
  const int coins = Common().GetItemAmount(ItemType::Coin);
  const int hints = Common().GetItemAmount(ItemType::Tips);
  g.device().videoReady = false;
  ASSERT_TRUE(g.TapIn<UI::GiftDialog>("Panel/OnAdClick"));
  g.world().Steps(30);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), coins);
  EXPECT_FALSE(Common().GiftBox);
  g.device().videoReady = true;
  ASSERT_TRUE(g.TapIn<UI::GiftDialog>("Panel/OnAdClick"));
  g.world().Steps(30);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), coins + 200);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Tips), hints + 2);
  EXPECT_TRUE(Common().GiftBox);
  EXPECT_EQ(Open<UI::GiftDialog>(), nullptr);
  // With the gift claimed, its entry on the main board is hidden as well.
  EXPECT_FALSE(UI::MainBoard::Ins()->giftBox->activeSelf());
}

// Progress counts the levels passed in tens, and a full ten shows as 10 instead of 0: level 11 has
// ten passed and gives 10, level 12 starts over with 1. Level 1 has none passed and gives 0.
TEST_F(PropPages, TreasureBoxProgressAndReward) {
  struct Case {
    int level, total, progress;
  } cases[] = {{1, 100, 0}, {10, 100, 9}, {11, 100, 10}, {12, 100, 1}, {21, 100, 10}, {40, 25, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(UI::TreasureBox::ProgressAt(c.level, c.total), c.progress) << c.level;
  // The reward is checked as a difference, since the coins held at the start do not matter: 100
  // more, and the dialog closed.
  const int coins = Common().GetItemAmount(ItemType::Coin);
  UI::ReceiveBoxDialog::Show();
  g.world().Steps(5);
  ASSERT_TRUE(g.TapIn<UI::ReceiveBoxDialog>("Panel/ReceiveOnClick"));
  g.world().Steps(10);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), coins + 100);
  EXPECT_EQ(Open<UI::ReceiveBoxDialog>(), nullptr);
}

// At the start of a game no level is passed, so the box reads 0 of 10 and the reward dialog must
// not open by itself.
TEST_F(PropPages, TheMainBoardsBoxShowsTheLevelsProgress) {
  UI::TreasureBox* box = Open<UI::TreasureBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Progress, 0);
  EXPECT_EQ(box->ProgressText->text(), "0/10");
  EXPECT_TRUE(box->OFF->activeSelf());
  EXPECT_EQ(Open<UI::ReceiveBoxDialog>(), nullptr);
}

// Cells are numbered from 0, so Cell7 is the eighth. Tapping it stops the level and opens the
// dialog; the length goes from 7 to 8 only after the video, and starting a level again brings it
// back to 7.
TEST_F(PropPages, TheEighthSlotComesOnlyWithAWatchedVideoAndLastsOneLevel) {
  PlayLevel(5);
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("SlotBar/Tray/Cell7"));
  g.world().Steps(5);
  ASSERT_NE(Open<UI::AddSquareBarDialog>(), nullptr);
  EXPECT_FALSE(g.Data().isGameStart);
  // With no video ready the dialog must stay open at length 7, so that the player can try again.
  g.device().videoReady = false;
  ASSERT_TRUE(g.TapIn<UI::AddSquareBarDialog>("Panel/OnAdClick"));
  g.world().Steps(30);
  EXPECT_EQ(g.Data().eliminateAreaLength, 7);
  ASSERT_NE(Open<UI::AddSquareBarDialog>(), nullptr);
  g.device().videoReady = true;
  ASSERT_TRUE(g.TapIn<UI::AddSquareBarDialog>("Panel/OnAdClick"));
  g.world().Steps(30);
  EXPECT_EQ(g.Data().eliminateAreaLength, 8);
  EXPECT_EQ(Open<UI::AddSquareBarDialog>(), nullptr);
  EXPECT_TRUE(g.Data().isGameStart);
  // The lock over the cell has to go along with the longer tray, or the new slot would still look
  // closed.
  engine::Object* lock = UI::GameBoard::Ins()->object().Find("SlotBar/Tray/Cell7/Lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->activeSelf());
  PlayLevel(5);
  EXPECT_EQ(g.Data().eliminateAreaLength, 7);
}

// At each step the lesson points at one tile. A tap on another free tile must be stopped, and a
// tap on the target must move the lesson on; after the third the guide is gone.
TEST_F(PropPages, LevelOneTutorialLeadsThroughItsThreeTaps) {
  PlayLevel(1);
  UI::GuideBoard* guide = Open<UI::GuideBoard>();
  ASSERT_NE(guide, nullptr);
  for (int step = 0; step < 3; ++step) {
    // The same guide object has to serve all three steps; a new one for each step would fail here.
    ASSERT_EQ(UI::GuideBoard::Ins(), guide) << step;
    EXPECT_EQ(guide->cur_step_index, step);
    engine::ui::RectTransform* target = guide->Target();
    ASSERT_NE(target, nullptr);
    SquareCell* tile = target->object().GetComponent<SquareCell>();
    ASSERT_NE(tile, nullptr);
    // A tap outside the hole is taken by the mask.
    const int before = g.Data().eliminateAreaOccupation;
    // One other free tile is enough to try the mask, so the loop stops after the first that is not
    // the target.
    for (SquareCell* other : g.FreeTiles())
      if (other != tile) {
        EXPECT_FALSE(g.TapObject(&other->raycast->object()));
        break;
      }
    EXPECT_EQ(g.Data().eliminateAreaOccupation, before);
    // TapObject goes through the hit test, so its success shows that the mask leaves the target
    // open.
    ASSERT_TRUE(g.TapObject(&tile->raycast->object())) << step;
    g.world().Steps(3);
  }
  EXPECT_EQ(UI::GuideBoard::Ins(), nullptr);
}

// While the hint lesson is up, a tile tap is stopped and the hint button works. Using the hint
// closes the lesson and stores it as done, so playing level 3 again brings no guide.
TEST_F(PropPages, TheHintLessonLetsOnlyTheHintThroughAndIsSkippedOnceDone) {
  // Hints must be in stock, because with none left the button would open the shop instead of
  // finishing the lesson.
  SetAmount(ItemType::Tips, 3);
  PlayLevel(3);
  UI::GuideBoard* guide = Open<UI::GuideBoard>();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->Target(), nullptr);
  SquareCell* tile = g.FreeTiles().front();
  EXPECT_FALSE(g.TapObject(&tile->raycast->object()));
  EXPECT_EQ(g.Data().eliminateAreaOccupation, 0);
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("TipBtn"));
  g.world().Steps(3);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Tips), 2);
  EXPECT_EQ(UI::GuideBoard::Ins(), nullptr);
  EXPECT_TRUE(GuideKeys::Done(DefineData::Guide_3));
  PlayLevel(3);
  EXPECT_EQ(UI::GuideBoard::Ins(), nullptr);
}

// The first use marks Guide_2 as done although no lesson is showing. That bookkeeping must not
// close the in-game page, and the use still costs one prop, from 3 to 2.
TEST_F(PropPages, TheFirstPropUseOutsideALessonLeavesTheInGamePageOpen) {
  SetAmount(ItemType::Revoke, 3);
  PlayLevel(6);
  ASSERT_EQ(UI::GuideBoard::Ins(), nullptr);
  // A tile is tapped first so that there is a move for the next button to act on.
  ASSERT_TRUE(g.TapObject(&g.FreeTiles().front()->raycast->object()));
  g.world().Steps(10);
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("RevokeBtn"));
  g.world().Steps(10);
  EXPECT_NE(UI::GameBoard::Ins(), nullptr);
  EXPECT_TRUE(GuideKeys::Done(DefineData::Guide_2));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), 2);
}

}  // namespace
}  // namespace screenstest
