// The game end to end, headless, through the real screens and taps only: from an empty data
// folder to the main board, levels won with a bot and "next", the first losable level lost
// through the revive offer and the loss, then a restart on the same folder finds the
// progress kept, and so does a process killed right after a win.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "GameFixture.h"
#include "game/DataController.h"
#include "game/GameDialogs.h"
#include "game/Services.h"
#include "screens/GameBoard.h"
#include "screens/GetCoinDialog.h"
#include "screens/LevelBoard.h"
#include "screens/LevelItem.h"
#include "screens/LoseDialog.h"
#include "screens/MainBoard.h"
#include "screens/ReviveDialog.h"
#include "screens/SignDialog.h"
#include "screens/WinDialog.h"

namespace screenstest {
namespace {

// Levels 1-4 deal three kinds and cannot be lost; level 5 is the first that can.
constexpr int kFirstLosableLevel = 5;

std::filesystem::path NewFolder(const char* name) {
  auto p = std::filesystem::temp_directory_path() /
           (std::string("tristack-screens-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

struct Progress {
  int level, stars, coins, money;
  bool operator==(const Progress&) const = default;
};
Progress Read() {
  UI::CommonService& c = UI::Services::Common();
  return {c.Level(), c.TotalStar(), c.GetItemAmount(ItemType::Coin), c.Money};
}

// Plays the open level with the greedy bot until the win dialog shows.
void WinWithTheBot(Game& g, int level) {
  ASSERT_TRUE(g.UntilLive()) << "level " << level << " never went live";
  EXPECT_EQ(g.Data().levelData->TheLevel(), level);
  ASSERT_TRUE(g.Play(&Game::Greedy));
  ASSERT_TRUE(g.world().RunUntil([&] {
    return g.world().FindObjectOfType<UI::WinDialog>() != nullptr;
  })) << "no win dialog on level "
      << level;
}

TEST(GameFlow, StartPlayWinLoseQuitAndRestartKeepsTheProgress) {
  const auto folder = NewFolder("flow");
  Progress before{};
  {
    Game g(folder.string());
    ASSERT_TRUE(g.ReachMainBoard());
    EXPECT_EQ(UI::MainBoard::Ins()->LevelText->text(), "Level 1");
    ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
    for (int level = 1; level < kFirstLosableLevel; ++level) {
      WinWithTheBot(g, level);
      EXPECT_EQ(UI::Services::Common().Level(), level + 1);
      ASSERT_TRUE(g.TapIn<UI::WinDialog>("Panel/Next"));
    }
    // The first losable level: the first full bar offers the revive, taken by a video.
    ASSERT_TRUE(g.UntilLive());
    ASSERT_TRUE(g.Play(&Game::Avoiding));
    ASSERT_TRUE(
        g.world().RunUntil([&] { return g.world().FindObjectOfType<ReviveDialog>() != nullptr; }));
    EXPECT_FALSE(g.Data().isGameStart);
    ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
    ASSERT_TRUE(g.UntilLive()) << "the watched video did not revive";
    EXPECT_EQ(g.Data().eliminateAreaOccupation, 4);
    // The second full bar loses.
    ASSERT_TRUE(g.Play(&Game::Avoiding));
    ASSERT_TRUE(g.world().RunUntil(
        [&] { return g.world().FindObjectOfType<UI::LoseDialog>() != nullptr; }));
    EXPECT_EQ(g.world().FindObjectOfType<ReviveDialog>(), nullptr);
    EXPECT_FALSE(g.Data().isGameStart);
    ASSERT_TRUE(g.TapIn<UI::LoseDialog>("Panel/Home"));
    ASSERT_TRUE(g.ReachMainBoard());
    EXPECT_EQ(UI::GameBoard::Ins(), nullptr);
    EXPECT_EQ(UI::MainBoard::Ins()->LevelText->text(), "Level 5");
    before = Read();
    EXPECT_EQ(before.level, kFirstLosableLevel);
    EXPECT_GE(before.stars, 4);
    g.world().Quit();
  }
  {
    Game g(folder.string());
    ASSERT_TRUE(g.ReachMainBoard());
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(UI::MainBoard::Ins()->LevelText->text(), "Level 5");
  }
  std::filesystem::remove_all(folder);
}

TEST(GameFlow, AWinIsKeptWhenTheProcessIsKilledRightAfterIt) {
  const auto folder = NewFolder("kill");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The killed run: no quit, no destructors, no pause, not even the end of the frame: it
    // ends inside the call that opened the win dialog.
    Game g(folder.string());
    bool ok = g.ReachMainBoard();
    GameDialogs::Use({.win =
                          [](int star) {
                            UI::WinDialog::Show(star);
                            _exit(UI::Services::Common().Level() == 2 ? 0 : 4);
                          },
                      .lose = [] { _exit(5); },
                      .revive = [] { _exit(6); }});
    ok = ok && g.TapIn<UI::MainBoard>("Play") && g.UntilLive() && g.Play(&Game::Greedy);
    _exit(ok ? 7 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the killed run did not reach its win";
  {
    Game g(folder.string());
    ASSERT_TRUE(g.ReachMainBoard());
    EXPECT_EQ(UI::Services::Common().Level(), 2);
    EXPECT_GE(UI::Services::Common().TotalStar(), 1);
    EXPECT_EQ(UI::MainBoard::Ins()->LevelText->text(), "Level 2");
  }
  std::filesystem::remove_all(folder);
}

struct Wallet {
  int coins, tips, refresh, revoke;
  bool operator==(const Wallet&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Wallet& w) {
  return o << "{coins " << w.coins << ", tips " << w.tips << ", refresh " << w.refresh
           << ", revoke " << w.revoke << "}";
}
Wallet Held() {
  UI::CommonService& c = UI::Services::Common();
  return {c.GetItemAmount(ItemType::Coin), c.GetItemAmount(ItemType::Tips),
          c.GetItemAmount(ItemType::Refresh), c.GetItemAmount(ItemType::Revoke)};
}

// A new player from a folder that holds nothing at all: the day's bonus, four levels won,
// the first losable level started from the level select and lost after a revive, a coin video,
// then a process killed right after a second coin video, and a restart: the wallet is checked
// after every payout and after the kill and the restart.
TEST(GameFlow, FromAnEmptyFolderThroughThePayoutsAKillAndARestart) {
  const auto folder = NewFolder("empty");
  ASSERT_TRUE(std::filesystem::is_empty(folder));
  Wallet held{};
  {
    Game g(Options(folder.string(), false));
    ASSERT_TRUE(g.world().RunUntil([&] {
      return g.world().FindObjectOfType<UI::SignDialog>() != nullptr;
    })) << "a new player is offered the day's bonus";
    g.world().Steps(5);
    EXPECT_EQ(Held(), (Wallet{0, 5, 5, 5}));
    ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Sign"));
    EXPECT_EQ(Held(), (Wallet{20, 5, 5, 5})) << "day one pays 20 coins";
    Wallet expected = Held();
    ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Close"));
    ASSERT_TRUE(g.ReachMainBoard());
    ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
    for (int level = 1; level < kFirstLosableLevel; ++level) {
      WinWithTheBot(g, level);
      EXPECT_EQ(UI::Services::Common().Level(), level + 1);
      // A win pays stars, not coins; the lessons of levels 2-4 each use one prop.
      if (level == 2) --expected.revoke;
      if (level == 3) --expected.tips;
      if (level == 4) --expected.refresh;
      EXPECT_EQ(Held(), expected) << "after winning level " << level;
      ASSERT_TRUE(
          g.TapIn<UI::WinDialog>(level + 1 < kFirstLosableLevel ? "Panel/Next" : "Panel/Home"));
    }
    // The first losable level, from the level select.
    ASSERT_TRUE(g.ReachMainBoard());
    ASSERT_TRUE(g.TapIn<UI::MainBoard>("Levels"));
    g.world().Steps(5);
    UI::LevelBoard* select = g.world().FindObjectOfType<UI::LevelBoard>();
    ASSERT_NE(select, nullptr);
    UI::LevelItem* row = nullptr;
    for (UI::LevelItem* item : g.world().FindObjectsOfType<UI::LevelItem>())
      if (item->levelText && item->levelText->text() == std::to_string(kFirstLosableLevel))
        row = item;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(g.TapObject(&row->object()));
    ASSERT_TRUE(g.UntilLive());
    EXPECT_EQ(g.Data().levelData->TheLevel(), kFirstLosableLevel);
    ASSERT_TRUE(g.Play(&Game::Avoiding));
    ASSERT_TRUE(
        g.world().RunUntil([&] { return g.world().FindObjectOfType<ReviveDialog>() != nullptr; }));
    ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/Video"));
    ASSERT_TRUE(g.UntilLive()) << "the watched video did not revive";
    EXPECT_EQ(Held(), expected) << "the revive is paid by the video";
    ASSERT_TRUE(g.Play(&Game::Avoiding));
    ASSERT_TRUE(g.world().RunUntil(
        [&] { return g.world().FindObjectOfType<UI::LoseDialog>() != nullptr; }));
    ASSERT_TRUE(g.TapIn<UI::LoseDialog>("Panel/Home"));
    ASSERT_TRUE(g.ReachMainBoard());
    UI::GetCoinDialog::Show();
    g.world().Steps(5);
    ASSERT_TRUE(g.TapIn<UI::GetCoinDialog>("Panel/Video"));
    g.world().Steps(30);
    expected.coins += 50;
    EXPECT_EQ(Held(), expected) << "the coin video pays 50";
    held = Held();
    g.world().Quit();
  }
  // Killed right after the next payout: no quit, no destructors, not even the frame's end.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Game g(Options(folder.string(), false));
    bool ok = g.ReachMainBoard() && Held() == held;
    UI::Services::Common().AddItemChange(ItemType::Coin, [] { _exit(0); });
    UI::GetCoinDialog::Show();
    g.world().Steps(5);
    ok = ok && g.TapIn<UI::GetCoinDialog>("Panel/Video");
    g.world().Steps(30);
    _exit(ok ? 3 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the killed run did not reach its payout";
  held.coins += 50;
  {
    Game g(Options(folder.string(), false));
    ASSERT_TRUE(g.ReachMainBoard()) << "no second bonus today, no dialog over the board";
    EXPECT_EQ(Held(), held) << "after the kill";
    EXPECT_EQ(UI::Services::Common().Level(), kFirstLosableLevel);
    g.world().Quit();
  }
  {
    Game g(Options(folder.string(), false));
    ASSERT_TRUE(g.ReachMainBoard());
    EXPECT_EQ(Held(), held) << "after a restart";
    EXPECT_EQ(UI::MainBoard::Ins()->LevelText->text(), "Level 5");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace screenstest
