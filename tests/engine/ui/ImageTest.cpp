// Image geometry by the numbers: the simple 6-vertex stream, fill amounts, native size,
// mesh modifiers; texts laid out and rebuilt on font change.
#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Expands the indexed mesh into one vertex per triangle corner, so a quad of four shared vertices
// gives six positions and a corner used by both triangles appears twice.
std::vector<Vector3> StreamPositions(Graphic& g) {
  std::vector<UIVertex> stream;
  g.vertices().GetUIVertexStream(stream);
  std::vector<Vector3> out;
  for (auto& v : stream) out.push_back(v.position);
  return out;
}

TEST_F(UiTest, SimpleImageStreamsSixVerticesInTheKnownOrder) {
  auto* img = ImageAt(nullptr, "I", {100, 50});
  // The order is bottom-left, top-left, top-right, then top-right, bottom-right, bottom-left. Skew
  // below picks its corner by index and depends on it.
  EXPECT_EQ(
      StreamPositions(*img),
      (std::vector<Vector3>{
          {-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, 25, 0}, {50, -25, 0}, {-50, -25, 0}}));
}

TEST_F(UiTest, FillAmountShortensTheQuadAndItsPicture) {
  auto* img = ImageAt(nullptr, "Bar", {200, 20});
  auto sprite = std::make_shared<Sprite>();
  sprite->textureSize = {400, 100};
  sprite->rect = {0, 0, 400, 100};
  img->SetSprite(sprite);
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  struct Case {
    int origin;
    float fill;
    float x0, x1, u0, u1;
  };
  const Case cases[] = {{0, 0.25f, -100, -50, 0, 0.25f},
                        {0, 1, -100, 100, 0, 1},
                        {1, 0.25f, 50, 100, 0.75f, 1},
                        {0, 2, -100, 100, 0, 1}};
  // The bar runs from x = -100 to 100. At a fill of 0.25 it is 50 wide: origin 0 keeps the left
  // end, -100 to -50, and origin 1 the right end, 50 to 100, with u cut by the same share, 0.75 to
  // 1. A fill of 2 is held at 1.
  for (const Case& c : cases) {
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.fill);
    const auto& v = img->vertices().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.x, c.x0);
    EXPECT_FLOAT_EQ(v[2].position.x, c.x1);
    EXPECT_FLOAT_EQ(v[0].uv0.x, c.u0);
    EXPECT_FLOAT_EQ(v[2].uv0.x, c.u1);
  }
  img->SetFillAmount(0);
  EXPECT_EQ(img->vertices().currentVertCount(), 0);
  img->SetFillMethod(Image::FillMethod::Vertical);
  img->SetFillOrigin(1);
  img->SetFillAmount(0.5f);
  const auto& v = img->vertices().vertices();
  // With origin 1 the upper half of the 20 high bar stays, y from 0 to 10; vertex 1 is the
  // top-left corner.
  EXPECT_FLOAT_EQ(v[0].position.y, 0);
  EXPECT_FLOAT_EQ(v[1].position.y, 10);
}

TEST_F(UiTest, RadialFillCoversItsShareOfTheArea) {
  auto* img = ImageAt(nullptr, "Clock", {100, 100});
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(0.5f);
  const VertexHelper& vh = img->vertices();
  double area = 0;
  const auto& v = vh.vertices();
  const auto& idx = vh.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // Half the cross product of two edges is a triangle's area. The absolute value makes the sum
    // independent of winding, and the test doesn't care how the shape is cut up, though
    // overlapping triangles would count twice. Half of 100 × 100 is 5000.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 5000, 1e-2);
}

TEST_F(UiTest, NativeSizeTakesTheSpritePixels) {
  auto* img = ImageAt(nullptr, "Icon", {10, 10});
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {4, 4, 96, 112};
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->size(), (Vector2{96, 112}));
}

struct Skew : Component, IMeshModifier {
  void ModifyMesh(VertexHelper& vh) override {
    std::vector<UIVertex> list;
    vh.GetUIVertexStream(list);
    list[1].position.x += 10;  // top-left corner
    // The list holds the old mesh as well, so the helper is emptied first; otherwise the unmoved
    // quad would stay next to the skewed one.
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
  }
};

TEST_F(UiTest, MeshModifiersReshapeTheStreamWhileEnabled) {
  auto* img = ImageAt(nullptr, "I", {100, 100});
  auto* skew = img->object().AddComponent<Skew>();
  img->SetVerticesDirty();
  EXPECT_EQ(StreamPositions(*img)[1], (Vector3{-40, 50, 0}));
  skew->SetEnabled(false);
  img->SetVerticesDirty();
  EXPECT_EQ(StreamPositions(*img)[1], (Vector3{-50, 50, 0}));
}

TEST_F(UiTest, TextBreaksLinesAndRebuildsWhenItsFontChanges) {
  auto* rt = Rect(nullptr, "Label", {120, 200});
  auto* text = rt->object().AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("ab cd ef\ngh");
  // The stand-in measurer: Latin characters are half the size wide (20 px).
  const auto& layout = text->layout();
  // At 20 px a character six fit into 120, so "ab cd ef" breaks after "cd" and the newline starts
  // the third line. The preferred width ignores wrapping: eight characters, 160.
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[0].text, "ab cd");
  EXPECT_EQ(layout.lines[2].text, "gh");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 160);
  int before = text->layoutCount();
  auto font = std::make_shared<Font>("Other");
  text->SetFont(font);
  // Asked for before the count is read, so a rebuild put off until the next read is counted as
  // well.
  text->layout();
  EXPECT_EQ(text->layoutCount(), before + 1);
  Text::RebuildForFont(world, font);
  text->layout();
  EXPECT_EQ(text->layoutCount(), before + 2);
}

}  // namespace
}  // namespace engine::ui
