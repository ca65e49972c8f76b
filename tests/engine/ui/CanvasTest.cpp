// Nested canvases, raw images, renderer materials and scroll inertia.
#include "UiFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine::ui {
namespace {

// Checks what reaches the draw list or the hit test when canvases nest, and how raw images,
// renderer materials and scrolling behave. DrawnAlphas draws the world and returns the alpha of
// its quads in drawing order, skipping other commands, so a test that gives its pictures distinct
// alphas can read their order back. Sorting fields are written straight to the canvases, and the
// next draw or hit test has to notice.
std::vector<float> DrawnAlphas(World& world) {
  std::vector<float> out;
  for (auto& c : UISystem::Of(world)->Draw().Commands())
    if (auto* q = std::get_if<render::QuadCommand>(&c)) out.push_back(q->color.a);
  return out;
}

TEST_F(UiTest, NestedCanvasesDrawInlineUnlessTheyOverrideSorting) {
  // Colours tell the pictures apart: alpha 0.1 .. 0.4 in hierarchy order.
  auto* a = ImageAt(nullptr, "A", {10, 10});
  Object* nested = &Rect(nullptr, "Nested", {10, 10})->object();
  auto* inner = nested->AddComponent<Canvas>();
  ImageAt(nested, "B", {10, 10})->SetColor({1, 1, 1, 0.2f});
  auto* c = ImageAt(nullptr, "C", {10, 10});
  a->SetColor({1, 1, 1, 0.1f});
  c->SetColor({1, 1, 1, 0.3f});
  EXPECT_EQ(DrawnAlphas(world), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // Until now the nested canvas kept its place between A and C. With the override on, order 1
  // moves B after both, and -1 below moves it before both.
  inner->overrideSorting = true;
  inner->sortingOrder = 1;
  EXPECT_EQ(DrawnAlphas(world), (std::vector<float>{0.1f, 0.3f, 0.2f}));
  inner->sortingOrder = -1;
  EXPECT_EQ(DrawnAlphas(world), (std::vector<float>{0.2f, 0.1f, 0.3f}));
  EXPECT_EQ(inner->renderOrder(), -1);
  // Overriding the sorting does not make a nested canvas a root.
  EXPECT_FALSE(inner->isRootCanvas());
  EXPECT_EQ(inner->rootCanvas(), canvas);
}

TEST_F(UiTest, SortingLayersOutrankSortingOrders) {
  // Layers rank by their place in this list, so Dialogs at order 0 beats Board at order 100.
  SortingLayer::Define({"Board", "Dialogs"});
  Object* low = &Rect(nullptr, "Low", {100, 100})->object();
  Object* high = &Rect(nullptr, "High", {100, 100})->object();
  auto* a = low->AddComponent<Canvas>();
  auto* b = high->AddComponent<Canvas>();
  a->overrideSorting = b->overrideSorting = true;
  a->sortingLayerName = "Dialogs";
  a->sortingOrder = 0;
  b->sortingLayerName = "Board";
  b->sortingOrder = 100;
  ImageAt(low, "LowPic", {100, 100});
  ImageAt(high, "HighPic", {100, 100});
  EXPECT_EQ(UISystem::Of(world)->HitTest({540, 960})->name(), "LowPic");
  a->sortingLayerName = "NoSuchLayer";  // sorts as Default, below both
  EXPECT_EQ(UISystem::Of(world)->HitTest({540, 960})->name(), "HighPic");
  // The layer list is set on the type, not on a world, so it is emptied here to keep it from later
  // tests.
  SortingLayer::Define({});
}

TEST_F(UiTest, RawImageShowsItsUvPartAndTakesItsNativeSize) {
  auto* rt = Rect(nullptr, "Photo", {10, 10});
  auto* raw = rt->object().AddComponent<RawImage>();
  raw->SetTexture(7);
  raw->SetUvRect({0, 0.5f, 0.5f, 0.5f});
  raw->textureSize = {400, 200};
  // The native size counts the shown part alone: half of 400 by half of 200 gives 200 by 100.
  raw->SetNativeSize();
  EXPECT_EQ(rt->size(), (Vector2{200, 100}));
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  ASSERT_EQ(dl.Size(), 1u);
  auto& q = std::get<render::QuadCommand>(dl.Commands()[0]);
  EXPECT_EQ(q.texture, 7u);
  // The part was given with y measured from the bottom, while the quad's uv counts from the top: 1
  // - 0.5 - 0.5 = 0.
  EXPECT_EQ(q.uv, (render::Rect{0, 0, 0.5f, 0.5f}));  // the top-left quarter of the picture
}

TEST(RendererTest, OwnMaterialsAreCopiesAndSharedOnesAreShared) {
  engine::testing::World world;
  auto shared = Material::FromShaderName("Unlit/Sprite/Opaque");
  Object* a = world.CreateObject("A");
  Object* b = world.CreateObject("B");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);
  // Written through one renderer and read through the other, which shows that both hold the same
  // material.
  ra->sharedMaterial()->SetMainTextureOffset({0.5f, 0});
  EXPECT_EQ(rb->sharedMaterial()->mainTextureOffset(), (Vector2{0.5f, 0}));
  // Asking for the renderer's own material makes a copy that keeps the draw mode. Later calls
  // return that same copy, and changes to it leave the shared one alone.
  MaterialPtr own = rb->material();
  own->SetMainTextureOffset({0, 0.25f});
  EXPECT_NE(own, shared);
  EXPECT_EQ(shared->mainTextureOffset(), (Vector2{0.5f, 0}));
  EXPECT_EQ(own->mode(), render::DrawMode::SpriteOpaque);
  EXPECT_EQ(rb->material(), own);
}

TEST_F(UiTest, ScrollInertiaCoastsAndStopsAtTheEnd) {
  auto* view = Rect(nullptr, "View", {400, 300});
  auto* scroll = view->object().AddComponent<ScrollRect>();
  auto* content = Rect(&view->object(), "Content", {400, 1000});
  // With anchor and pivot at the top edge, the content's y is the distance scrolled. It can run
  // from 0 to 1000 - 300 = 700.
  content->SetAnchors({0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->SetVelocity({0, 1000});
  world.Steps(30);
  float moved = content->anchoredPosition().y;
  EXPECT_GT(moved, 300);
  EXPECT_LE(moved, 700);
  world.Steps(300);
  // An exact zero is expected: the clamped end must stop the motion, not just slow it down.
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
  EXPECT_LE(content->anchoredPosition().y, 700.0f + 1e-3f);
}

}  // namespace
}  // namespace engine::ui
