// Drawing order and modes: canvases by sorting, renderers among camera canvases, group alpha,
// the hole mask carried to the screen.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine::ui {
namespace {

// Builds small scenes, draws them and compares the resulting quads with positions, modes and
// colours worked out by hand. Quad fetches one command and throws if the index is out of range or
// the command is not a quad, so the tests check the list's size first. Scenes with a camera are
// stepped once before drawing. The particle test needs no drawing and drives its system directly
// through Simulate.
const render::QuadCommand& Quad(const render::DrawList& dl, size_t i) {
  return std::get<render::QuadCommand>(dl.Commands().at(i));
}

TEST_F(UiTest, GroupAlphaMultipliesAndInvisibleGraphicsAreSkipped) {
  auto* a = ImageAt(nullptr, "A", {100, 100});
  a->SetColor({1, 0, 0, 0.5f});
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  ASSERT_EQ(dl.Size(), 1u);
  // The graphic's alpha times the group's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(Quad(dl, 0).color.a, 0.25f);
  group->SetAlpha(0);
  // At zero alpha no command is made at all, not a transparent one.
  EXPECT_EQ(UISystem::Of(world)->Draw().Size(), 0u);
}

TEST_F(UiTest, HoleMaskCarriesItsCentreAndSizeToTheScreen) {
  auto* mask = ImageAt(nullptr, "Mask", {1080, 1920});
  mask->SetColor({0, 0, 0, 0.6f});
  auto mat = Material::FromShaderName("UI/HoleMask/Rect");
  mat->SetVector("_Center", {100, -200, 0, 0});  // canvas units from its centre
  mat->SetFloat("_SliderX", 60);
  mat->SetFloat("_SliderY", 40);
  mask->SetMaterial(mat);
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  ASSERT_EQ(dl.Size(), 1u);
  const auto& q = Quad(dl, 0);
  EXPECT_EQ(q.mode, render::DrawMode::HoleMask);
  // The canvas centre is (540, 960) on screen. Canvas y points up and screen y down, so (100,
  // -200) lands at 540 + 100 and 960 + 200.
  EXPECT_EQ(q.hole.center, (render::Point{640, 1160}));
  EXPECT_EQ(q.hole.halfSize, (render::Size{60, 40}));
  EXPECT_FLOAT_EQ(q.color.a, 0.6f);
}

TEST_F(UiTest, CameraCanvasesAndRenderersSortByLayerAndOrder) {
  Object* camObj = world.CreateObject("Camera");
  camObj->SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  // The orthographic size is half the view's height, so 19.2 units cover the 1920 pixels.
  cam->orthographicSize = 9.6f;  // 100 pixels a unit on 1920 pixels
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  // The canvas at 5 must be drawn between the sprites at 1 and 6, although they are not part of
  // it.
  canvas->sortingOrder = 5;
  ImageAt(nullptr, "Board", {200, 200});
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 100, 100};
  Object* below = world.CreateObject("Below");
  auto* r1 = below->AddComponent<SpriteRenderer>();
  r1->sprite = sprite;
  r1->sortingOrder = 1;
  Object* above = world.CreateObject("Above");
  above->SetLocalPosition({1, 0, 0});
  auto* r2 = above->AddComponent<SpriteRenderer>();
  r2->sprite = sprite;
  r2->sortingOrder = 6;
  world.Step();
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  ASSERT_EQ(dl.Size(), 3u);
  EXPECT_EQ(Quad(dl, 0).mode, render::DrawMode::SpriteTransparent);
  EXPECT_EQ(Quad(dl, 1).AsRect(), (render::Rect{440, 860, 200, 200}));  // the canvas image
  // The sprite's 100 pixels make one unit here, which is 100 on screen. Its centre is at 540 + 100
  // = 640, so its left edge is at 590 and its top at 960 - 50 = 910.
  auto r = *Quad(dl, 2).AsRect();  // one unit right of the centre
  EXPECT_NEAR(r.x, 590, 0.01f);
  EXPECT_NEAR(r.y, 910, 0.01f);
  EXPECT_NEAR(r.width, 100, 0.01f);
  // Canvas units still map to screen pixels: the hit test finds the board at the centre.
  EXPECT_EQ(UISystem::Of(world)->HitTest({540, 960})->name(), "Board");
}

TEST_F(UiTest, ASpriteRenderersTextureOffsetMovesThePictureInItsQuad) {
  Object* camObj = world.CreateObject("Camera");
  camObj->SetLocalPosition({0, 0, -10});
  camObj->AddComponent<Camera>()->orthographicSize = 9.6f;
  auto sprite = std::make_shared<Sprite>();
  sprite->textureSize = {100, 100};
  // The sprite covers its whole texture, so its uv is the full unit square before the material's
  // offset and scale apply.
  sprite->rect = {0, 0, 100, 100};
  sprite->texture = 3;
  auto* r = world.CreateObject("Water")->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  auto mat = Material::FromShaderName("Sprites/Default");
  r->SetSharedMaterial(mat);
  // Set after the renderer took the material: the renderer has to read the shared object when it
  // draws.
  mat->SetMainTextureOffset({0.25f, 0.5f});  // scrolled right and up
  mat->SetTextureScale("_MainTex", {2, 1});
  world.Step();
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  ASSERT_EQ(dl.Size(), 1u);
  const render::Rect uv = Quad(dl, 0).uv;
  EXPECT_FLOAT_EQ(uv.x, 0.25f);
  EXPECT_FLOAT_EQ(uv.width, 2.0f);
  // Counted from the bottom the picture spans 0.5 to 1.5; from the top that starts at 1 - 1.5 =
  // -0.5.
  EXPECT_FLOAT_EQ(uv.y, -0.5f);  // from the top-left: up by half a picture
  EXPECT_FLOAT_EQ(uv.height, 1.0f);
}

TEST(ParticleSystemTest, EmitsAtItsRateMovesAndDies) {
  engine::testing::World world{{.seed = 3}};
  Object* o = world.CreateObject("Sparks");
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rateOverTime = 10;
  ps->startLifetime = 0.5f;
  ps->startSpeed = 2;
  // A zero cone sends particles straight along y, so their position can be predicted.
  ps->coneAngle = 0;
  ps->Simulate(0.25f);
  // 10 a second for 0.25 s is 2.5, and the half is carried over: after 0.35 s the total of 3.5
  // gives a third particle.
  EXPECT_EQ(ps->particleCount(), 2);
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 3);
  // 2 units a second for 0.1 s: the particle moved in the second call, not in the one that emitted
  // it.
  EXPECT_NEAR(ps->particles()[0].position.y, 0.2f, 1e-4f);
  ps->Stop();
  // One second outlasts the 0.5 s lifetime. The system counts as stopped once emission has ended
  // and its particles have died.
  ps->Simulate(1);
  EXPECT_TRUE(ps->isStopped());
  // A direct burst works on a stopped system too, but is cut at the maximum.
  ps->Emit(5000);
  EXPECT_EQ(ps->particleCount(), ps->maxParticles);
}

}  // namespace
}  // namespace engine::ui
