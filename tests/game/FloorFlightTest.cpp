// The floors fly in at every level start; a start (or restart) at any moment of a flight, in
// or out, still ends with every floor at its place.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "game/DataController.h"
#include "game/FloorController.h"
#include "game/FloorMaker.h"
#include "game/GameTestBoard.h"

namespace gametest {
namespace {

std::vector<engine::Vector3> FloorPlaces(GameTestBoard& board) {
  std::vector<engine::Vector3> out;
  for (auto& f : board.floorController->floors) out.push_back(f->object().localPosition());
  return out;
}

void ExpectHome(GameTestBoard& board, const std::vector<engine::Vector3>& home) {
  const auto now = FloorPlaces(board);
  ASSERT_EQ(now.size(), home.size());
  for (size_t i = 0; i < home.size(); ++i) {
    EXPECT_NEAR(now[i].x, home[i].x, 1e-3f) << "floor " << i + 1;
    EXPECT_NEAR(now[i].y, home[i].y, 1e-3f) << "floor " << i + 1;
  }
}

TEST(FloorFlight, ARestartAtAnyMomentPutsEveryFloorHome) {
  Harness h;
  ASSERT_TRUE(h.Start(2));
  const auto home = FloorPlaces(h.Board());
  ASSERT_EQ(home.size(), 6u);
  // The fly-in lasts 0.2 × 5 + 0.5 = 1.5 s; restart inside it at several moments.
  for (int frames : {1, 3, 5, 8, 12}) {
    SCOPED_TRACE(frames);
    ASSERT_TRUE(h.Board().StartLevel(2));
    h.world().Steps(frames);
    ASSERT_TRUE(h.Start(2));
    ExpectHome(h.Board(), home);
  }
  // And during the shuffle prop's fly-out.
  h.Board().floorController->RemoveFloorsProp();
  h.world().Steps(4);
  ASSERT_TRUE(h.Start(2));
  ExpectHome(h.Board(), home);
}

}  // namespace
}  // namespace gametest
