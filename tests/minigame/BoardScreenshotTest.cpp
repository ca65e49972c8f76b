// The number-pair board drawn headless as a player sees it, written to the temporary folder
// ("tristack-pages/<name>.png") to be looked at: one row per page and moment. The test checks
// that each picture was written and that no template, text or picture was missing on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "NumberFixture.h"
#include "minigame/NCellLine.h"
#include "minigame/NumberRules.h"

namespace minigametest {
namespace {

struct Page {
  const char* name;
  int level;
  int width, height;
  bool pairOnTheLine;  // caught while the line joins a pair
};

class BoardPages : public ::testing::TestWithParam<Page> {};

TEST_P(BoardPages, Draws) {
  const Page page = GetParam();
  const auto dir = std::filesystem::temp_directory_path() / "tristack-pages";
  std::filesystem::create_directories(dir);
  NumberGame::Options options = NumberGame::At(page.level, 9);
  options.draw = true;
  options.width = page.width;
  options.height = page.height;
  NumberGame g(options);
  ASSERT_TRUE(g.UntilPlaying());
  if (page.pairOnTheLine) {
    auto free = g.FreeCells();
    for (size_t i = 0; i < free.size(); ++i)
      for (size_t j = i + 1; j < free.size(); ++j)
        if (Game::NumberRules::Match(free[i]->Number(), free[j]->Number()) &&
            free[i]->Row != free[j]->Row && free[i]->Column != free[j]->Column) {
          ASSERT_TRUE(g.Tap(free[i]));
          ASSERT_TRUE(g.Tap(free[j]));
          i = j = free.size();
        }
    ASSERT_TRUE(g.world().RunUntil(
        [&] { return g.board().nCellLine->lineRender->object().activeSelf(); }, 1));
  } else {
    ASSERT_TRUE(g.Tap(g.FreeCells().front()));
    g.world().Steps(6);
  }
  EXPECT_TRUE(g.Shot((dir / (std::string(page.name) + ".png")).string()));
  for (const auto& e : g.world().log().Entries())
    EXPECT_TRUE(e.text.find("[Template]") == std::string::npos &&
                e.text.find("missing") == std::string::npos &&
                e.text.find("no such") == std::string::npos)
        << e.text;
}

INSTANTIATE_TEST_SUITE_P(Numbers, BoardPages,
                         ::testing::Values(Page{"numbers-board", 60, 1080, 1920, false},
                                           Page{"numbers-line", 60, 1080, 1920, true}),
                         [](const auto& info) { return std::string(info.param.name).substr(8); });

}  // namespace
}  // namespace minigametest
