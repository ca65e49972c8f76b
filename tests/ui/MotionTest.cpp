// Frame-driven motion: pulses, rotation and translation, mouse look, texture scrolling (and
// its repeat when drawn), frame animations, end-of-state detection and the wind.
#include <cmath>
#include <memory>

#include "UiFxFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpriteRenderer.h"
#include "ui/motion/AnimatorCheckEnd.h"
#include "ui/motion/AtsMobileVegatation.h"
#include "ui/motion/AutoScale.h"
#include "ui/motion/CurveAlpha.h"
#include "ui/motion/MouseLook.h"
#include "ui/motion/Move.h"
#include "ui/motion/Rotate.h"
#include "ui/motion/SpriteFrameAnim.h"
#include "ui/motion/UVMove.h"

namespace uifx_test {
namespace {

using engine::Vector3;
using engine::ui::AnimationCurve;

// Steps the world by fixed amounts of time and checks what each motion component has done to its
// transform, colour, material, sprite or shader globals. Make() hands back a component on an
// inactive object: a test fills in the fields, then activates it, and without that last step
// nothing would move. Expected values follow from the step length times the rate, so changing the
// number or length of the steps means working them out again.
class Motion : public UiFx {
 protected:
  template <typename T>
  T* Make(const char* name = "Node", engine::Object* parent = nullptr) {
    engine::Object* o = world.CreateObject(name, parent);
    o->SetActive(false);
    return o->AddComponent<T>();
  }
};

TEST_F(Motion, AutoScaleFollowsItsCurveAndStandsStillAtSpeedZero) {
  auto* a = Make<AutoScale>();
  a->from = {1, 1, 1};
  a->to = {2, 2, 2};
  a->target = &a->object();
  // The curve gives 0.5 + 0.5 * t, so it starts halfway between the two scales rather than at the
  // first.
  a->curve = AnimationCurve::Linear(0, 0.5f, 1, 1);
  a->object().SetActive(true);
  world.Steps(3, 0.25);
  EXPECT_NEAR(a->object().localScale().x, 1.5f, 1e-5f);  // speed 0: curve(0)
  a->speed = 1;
  world.Steps(1, 0.25);
  // One step of 0.25 s at speed 1 brings t to 0.25; the curve gives 0.625 and the scale is 1 +
  // 0.625.
  EXPECT_NEAR(a->object().localScale().x, 1.625f, 1e-5f);
  world.Steps(4, 0.25);  // a whole cycle later: the phase wrapped
  // 0.25 + 4 * 0.25 = 1.25, which wraps to 0.25.
  EXPECT_NEAR(a->t, 0.25f, 1e-5f);
}

TEST_F(Motion, CurveAlphaKeepsTheColourAndTakesTheCurvesAlpha) {
  auto* rect = Rect(nullptr, "Glow", {10, 10});
  rect->object().SetActive(false);
  auto* image = rect->object().AddComponent<engine::ui::Image>();
  image->SetColor({1, 0, 0, 1});
  auto* c = rect->object().AddComponent<CurveAlpha>();
  c->curve = AnimationCurve::Linear(0, 0, 1, 1);
  rect->object().SetActive(true);
  world.Steps(1, 0.5);  // 0.5 s at 0.5 cycles a second
  // The phase is 0.5 * 0.5 = 0.25, and this curve returns its input as the alpha.
  EXPECT_NEAR(image->color().a, 0.25f, 1e-5f);
  EXPECT_EQ(image->color().r, 1.0f);
}

TEST_F(Motion, RotateOnRealTimeKeepsTurningWhilePaused) {
  auto* game = Make<Rotate>("Game");
  game->eulerAngle = {0, 0, 90};
  auto* real = Make<Rotate>("Real");
  real->eulerAngle = {0, 0, 90};
  // False selects real time, so the rotation goes on when game time is stopped.
  real->timeScale = false;
  game->object().SetActive(true);
  real->object().SetActive(true);
  world.SetTimeScale(0);
  world.Steps(5, 0.1);
  EXPECT_NEAR(game->object().localEulerAngles().z, 0, 1e-3f);
  // Half a second of real time at 90 degrees a second.
  EXPECT_NEAR(real->object().localEulerAngles().z, 45, 1e-2f);
}

TEST_F(Motion, MoveGoesAlongItsOwnAxes) {
  auto* m = Make<Move>();
  m->object().SetLocalEulerAngles({0, 90, 0});  // its z axis points along world x
  m->object().SetActive(true);
  world.Steps(2, 0.5);
  // Ten units after one second in total. Movement along the world's axes would have shown up in z
  // instead.
  EXPECT_NEAR(m->object().position().x, 10, 1e-3f);
  EXPECT_NEAR(m->object().position().z, 0, 1e-3f);
}

TEST_F(Motion, MouseLookPitchStaysWithinItsLimits) {
  engine::input::InputState input;
  // Makes this input state the current one for as long as the scope lives, so it must be declared
  // before the frames are played.
  engine::input::Input::Scope scope(input);
  engine::render::Point pointer{500, 500};
  input.MovePointer(pointer);
  // One frame in which the mouse moved by (dx, dy) window pixels (y down).
  auto frame = [&](float dx, float dy) {
    // The frame is opened before the pointer moves, so the movement counts towards the frame the
    // step then reads.
    input.BeginFrame();
    pointer = {pointer.x + dx, pointer.y + dy};
    input.MovePointer(pointer);
    world.Step();
  };
  auto* look = Make<MouseLook>();
  look->object().SetActive(true);
  for (int i = 0; i < 4; ++i) frame(20, -50);  // Mouse X 2, Mouse Y 5: 25 degrees a frame
  // Four frames of 25 degrees would reach 100; the pitch stops at the upper limit. The yaw has no
  // such stop here and gets 10 degrees a frame.
  EXPECT_FLOAT_EQ(look->rotationY, 60);
  EXPECT_NEAR(look->object().localEulerAngles().y, 40, 1e-2f);
  frame(0, 1000);
  EXPECT_FLOAT_EQ(look->rotationY, -60);
  look->axes = MouseLook::RotationAxes::MouseY;
  frame(20, -10);  // pitch only
  // Mouse Y 1 adds 5 degrees to -60. The stored angle was itself held at the limit, so turning
  // back takes effect at once instead of first using up the excess.
  EXPECT_FLOAT_EQ(look->rotationY, -55);
  EXPECT_NEAR(look->object().localEulerAngles().y, 40, 1e-2f);
}

TEST_F(Motion, UVMoveScrollsTheSharedMaterialAndTheDrawnMeshRepeats) {
  engine::Object* o = world.CreateObject("Water");
  o->SetActive(false);
  auto* filter = o->AddComponent<engine::ui::MeshFilter>();
  filter->mesh = std::make_shared<engine::ui::Mesh>();
  filter->mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  filter->mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  filter->mesh->triangles = {0, 1, 2, 2, 3, 0};
  auto* renderer = o->AddComponent<engine::ui::MeshRenderer>();
  auto shared = std::make_shared<engine::ui::Material>();
  renderer->SetSharedMaterial(shared);
  auto* uv = o->AddComponent<UVMove>();
  uv->Speed = {0.5f, 0};
  o->SetActive(true);
  world.Steps(3, 1.0);
  // 3 s at 0.5 a second. The offset is not wrapped at 1.
  EXPECT_EQ(shared->mainTextureOffset(), (engine::Vector2{1.5f, 0}));
  uv->SharedMaterial = false;  // its own copy from now on
  world.Step(1.0);
  EXPECT_EQ(shared->mainTextureOffset(), (engine::Vector2{1.5f, 0}));
  // The copy starts from the offset reached so far and goes on from 1.5 to 2.0, while the shared
  // material stays behind.
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), (engine::Vector2{2.0f, 0}));
}

TEST_F(Motion, SpriteFrameAnimPausesAfterEachLoop) {
  auto* rect = Rect(nullptr, "Anim", {10, 10});
  rect->object().SetActive(false);
  auto* image = rect->object().AddComponent<engine::ui::Image>();
  auto* anim = rect->object().AddComponent<UI::SpriteFrameAnim>();
  // The sprites are empty, but each is a separate object, and frame() tells them apart by pointer.
  for (int i = 0; i < 4; ++i) anim->sprites.push_back(std::make_shared<engine::ui::Sprite>());
  anim->coldTime = 1;
  rect->object().SetActive(true);
  auto frame = [&] {
    for (int i = 0; i < 4; ++i)
      if (image->sprite() == anim->sprites[i]) return i;
    return -1;
  };
  std::vector<int> shown;
  for (int step = 0; step < 7; ++step) {  // 0.05 s steps up to 0.35 s
    world.Step(0.05);
    // Notes a frame only when it changes, since each one lasts two steps of 0.05 s.
    if (shown.empty() || shown.back() != frame()) shown.push_back(frame());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
  world.Step(0.05);  // 0.4 s played: back to frame 0, then the pause
  EXPECT_EQ(frame(), 0);
  double held = 0;
  // The limit of 3 s ends the loop if the animation never leaves frame 0.
  while (frame() == 0 && held < 3) {
    world.Step(0.05);
    held += 0.05;
  }
  EXPECT_EQ(frame(), 1);
  // The margin is one step plus a little rounding, because the change can only be seen at a step's
  // end.
  EXPECT_NEAR(held, 1.1, 0.051);  // the 1 s pause, then one frame's 0.1 s
}

TEST_F(Motion, SpriteFrameAnimPlayOnceAndRefusals) {
  auto* r = world.CreateObject("Sprite");
  r->SetActive(false);
  // The same animation drives a SpriteRenderer here instead of an Image.
  auto* sr = r->AddComponent<engine::ui::SpriteRenderer>();
  auto* anim = r->AddComponent<UI::SpriteFrameAnim>();
  for (int i = 0; i < 2; ++i) anim->sprites.push_back(std::make_shared<engine::ui::Sprite>());
  r->SetActive(true);
  world.Step(0.05);
  anim->PlayOnce();  // playOnLoad is set: nothing changes
  EXPECT_TRUE(anim->isLoop);
  anim->playOnLoad = false;
  anim->PlayOnce();
  // 0.5 s, well past the 0.2 s that two frames take, so a looping animation would still be
  // playing.
  world.Steps(10, 0.05);
  EXPECT_FALSE(anim->_isPlaying);
  EXPECT_EQ(sr->sprite, anim->sprites[1]);  // the last frame stays
  anim->duration = 0;                       // would divide by zero
  anim->PlayLoop();
  EXPECT_FALSE(anim->_isPlaying);
  EXPECT_TRUE(world.log().Contains("frame duration must be above 0"));
  // Updating must also go on without trouble while the duration is 0.
  world.Steps(3, 0.05);
}

TEST_F(Motion, AnimatorCheckEndFiresOncePerLoop) {
  engine::Object* o = world.CreateObject("Anim");
  o->SetActive(false);
  auto* animator = o->AddComponent<engine::ui::Animator>();
  auto clip = std::make_shared<engine::ui::AnimationClip>();
  clip->name = "Spin";
  clip->length = 1;
  // A looping clip stays in the same state, so each end has to be noticed without a change of
  // state.
  clip->loop = true;
  animator->clips = {clip};
  auto* check = o->AddComponent<AnimatorCheckEnd>();
  int ends = 0;
  check->OnAnimatorStateEnd = [&](const engine::ui::AnimatorStateInfo& s,
                                  const engine::ui::AnimationClipPtr& c) {
    ++ends;
    EXPECT_EQ(s.name, "Spin");
    EXPECT_EQ(c, clip);
  };
  o->SetActive(true);
  world.Steps(35, 0.1);  // 3.5 loops
  // The fourth loop is only half played and must not count.
  EXPECT_EQ(ends, 3);
}

TEST_F(Motion, WindSwingsWithTheRealTime) {
  auto* w = Make<Game::AtsMobileVegatation>();
  w->object().SetActive(true);
  world.SetTimeScale(0);
  world.Steps(10, 0.1);
  // Read after the last step, so it is the time the wind was last computed from. Game time is
  // stopped, and a wind that followed it would not match.
  const double s = world.time().realtimeSinceStartup;
  const engine::Color wind = engine::ui::ShaderGlobals::Instance().GetColor("_Wind");
  // At s = 1 this would be 0.85 * sin(0.75), about 0.579. The grass below swings at twice the
  // rate.
  EXPECT_NEAR(wind.r, 0.85f * std::sin(s * 0.75), 1e-4);
  // The alpha is a constant and does not swing.
  EXPECT_FLOAT_EQ(wind.a, 0.5f);
  const engine::Color grass = engine::ui::ShaderGlobals::Instance().GetColor("_GrassWind");
  EXPECT_NEAR(grass.b, 0.4f * std::sin(s * 1.5), 1e-4);
}

}  // namespace
}  // namespace uifx_test
