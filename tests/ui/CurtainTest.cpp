// Curtain effects stepped on the harness clock.
#include "UiFxFixture.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/curtain/CurtainEffect.h"
#include "ui/curtain/CurtainEffectAuto.h"

namespace uifx_test {
namespace {

class Curtains : public UiFx {
 protected:
  CurtainEffect* Make() {
    auto* rect = Rect(nullptr, "Frame", {800, 600});
    auto* c = rect->object().AddComponent<CurtainEffect>();
    c->origin_pos_y = 300;
    c->origin_height = 100;
    c->tar_pos_y = 50;
    c->tar_height = 900;
    return c;
  }
};

TEST_F(Curtains, VerticalEffectEasesInAndLandsExactlyAfterItsTime) {
  CurtainEffect* c = Make();
  engine::ui::RectTransform* r = c->_rect.Get();
  world.Step(0.25);  // a frame, so that the effect's first step reads this frame's time
  c->DoCurtainEffect();
  // The first step (k = 0.25) ran at once from the start values.
  EXPECT_NEAR(r->anchoredPosition().y, 300 + (50 - 300) * 0.25f, 1e-3f);
  EXPECT_NEAR(r->rect().height, 100 + 800 * 0.25f, 1e-3f);
  const float first = r->anchoredPosition().y;
  world.Step(0.25);  // k = 0.5 from where it stands
  EXPECT_NEAR(r->anchoredPosition().y, first + (50 - first) * 0.5f, 1e-3f);
  world.Step(0.25);
  EXPECT_GT(r->anchoredPosition().y, 50.0f);
  world.Step(0.25);  // 1 s reached: on the target
  EXPECT_FLOAT_EQ(r->anchoredPosition().y, 50);
  EXPECT_FLOAT_EQ(r->rect().height, 900);
  world.Step(0.25);
  EXPECT_FALSE(c->isRunning());
  EXPECT_FLOAT_EQ(r->rect().width, 800);  // the other axis is untouched
}

TEST_F(Curtains, CallingAgainRestartsFromTheStart) {
  CurtainEffect* c = Make();
  world.Step(0.25);
  c->DoCurtainEffect();
  world.Steps(2, 0.25);
  c->DoCurtainEffect();
  EXPECT_NEAR(c->_rect->anchoredPosition().y, 300 + (50 - 300) * 0.25f, 1e-3f);
  world.Steps(4, 0.25);
  EXPECT_FLOAT_EQ(c->_rect->anchoredPosition().y, 50);
  c->DoCurtainEffect();
  c->object().SetActive(false);  // hidden mid-way: its task is stopped
  EXPECT_FALSE(c->isRunning());
}

TEST_F(Curtains, AnUnconfiguredAxisDoesNothing) {
  CurtainEffect* c = Make();
  c->tar_pos_y = 0;
  c->DoCurtainEffect();
  EXPECT_FALSE(c->isRunning());
  EXPECT_EQ(c->_rect->rect().height, 600);
  c->_EffectType = CurtainEffect::EffectType::Horizontal;  // width 0: not configured either
  c->DoCurtainEffect();
  EXPECT_FALSE(c->isRunning());
  c->origin_pos_x = -200;
  c->origin_width = 10;
  c->tar_pos_x = 100;
  c->tar_width = 500;
  c->tweenTime = 0;  // lands at once
  c->DoCurtainEffect();
  EXPECT_FLOAT_EQ(c->_rect->anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(c->_rect->rect().width, 500);
  EXPECT_FALSE(c->isRunning());
}

TEST_F(Curtains, AutoNormalApproachesByATenthAFrame) {
  auto* rect = Rect(nullptr, "Auto", {800, 600});
  auto* a = rect->object().AddComponent<CurtainEffectAuto>();
  a->origin_pos_y = 100;
  a->origin_height = 0;
  a->tar_pos_y = 0.05f;
  a->tar_height = 500;
  // Started by name, as an animation event would.
  auto* type = engine::ComponentRegistry::Instance().TypeOf(*a);
  ASSERT_TRUE(type->Call(*a, "DoCurtainEffect", {}));
  EXPECT_NEAR(rect->anchoredPosition().y, 100 + (0.05f - 100) * 0.1f, 1e-3f);
  EXPECT_NEAR(rect->rect().height, 50, 1e-3f);
  world.Steps(200);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.05f);
  EXPECT_FLOAT_EQ(rect->rect().height, 500);
  EXPECT_TRUE(world.RunUntilIdle(1));
}

TEST_F(Curtains, AutoRepeatSitsOnTheTargetAndNeverCountsAsPendingWork) {
  auto* rect = Rect(nullptr, "Auto", {800, 600});
  auto* a = rect->object().AddComponent<CurtainEffectAuto>();
  a->_CurtainEffectType = CurtainEffectType::Reapeat;
  a->origin_pos_y = 100;
  a->origin_height = 10;
  a->tar_pos_y = 40;
  a->tar_height = 300;
  a->DoCurtainEffect();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40);
  world.Steps(10);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40);
  EXPECT_FLOAT_EQ(rect->rect().height, 300);
  rect->SetAnchoredPosition({0, 20});  // pushed below: it climbs back
  world.Step();
  EXPECT_NEAR(rect->anchoredPosition().y, 22, 1e-3f);
  EXPECT_FALSE(world.HasPendingFiniteWork());
}

}  // namespace
}  // namespace uifx_test
