// The frame around the board opens with its curtain each time it becomes visible.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/Frame.h"
#include "ui/curtain/CurtainEffect.h"

namespace gametest {
namespace {

TEST(BoardFrame, OpensWithItsCurtainEachTimeItIsShown) {
  Harness h;
  auto* frame = h.world().FindObjectOfType<Frame>();
  ASSERT_NE(frame, nullptr);
  auto* curtain = frame->GetComponent<CurtainEffect>();
  ASSERT_NE(curtain, nullptr);
  auto* rect = frame->GetComponent<engine::ui::RectTransform>();
  EXPECT_TRUE(curtain->isRunning());  // opened with the scene
  h.world().Steps(10);                // 1 s of 0.1 s frames
  EXPECT_FALSE(curtain->isRunning());
  EXPECT_FLOAT_EQ(rect->rect().height, curtain->tar_height);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, curtain->tar_pos_y);
  frame->object().SetActive(false);
  frame->object().SetActive(true);  // shown again: it opens again from its start
  EXPECT_TRUE(curtain->isRunning());
  EXPECT_LT(rect->rect().height, curtain->tar_height);
  h.world().Steps(10);
  EXPECT_FLOAT_EQ(rect->rect().height, curtain->tar_height);
}

}  // namespace
}  // namespace gametest
