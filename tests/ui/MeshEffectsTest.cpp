// Image mesh reshaping, screen masks with a hole and the textured quad, by the vertices they
// compute.
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "UiFxFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shader.h"
#include "engine/ui/SpriteRenderer.h"
#include "ui/mask/DarkHole.h"
#include "ui/mask/QuadMask.h"
#include "ui/mesh/ClipImageByMoveVert.h"
#include "ui/mesh/SoulStoneClipEffect.h"
#include "ui/quad/PotSprite.h"

namespace uifx_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;

// Rebuilds image meshes, mask frames and a textured quad, and compares the resulting vertices,
// texture coordinates and triangles with values worked out by hand. The image tests change a
// modifier's fields, mark the mesh dirty and read the vertices again. The mask tests give a
// component a camera, step the world so that it measures the view and builds its mesh, then set
// holes in screen pixels and read them back in view units. Components that need their fields at
// wake-up are added to an inactive object, which is activated afterwards.
class MeshFx : public UiFx {
 protected:
  // A 100 x 100 image with its bottom-left corner at the origin.
  Image* Picture() {
    auto* rect = Rect(nullptr, "Picture", {100, 100});
    // With the pivot at the bottom-left, vertex positions run from 0 to 100 on both axes, so
    // expected corners can be read as plain offsets from the square.
    rect->SetPivot({0, 0});
    return rect->object().AddComponent<Image>();
  }
  // The positions of a vertex helper's triangles, three a triangle.
  static std::vector<Vector3> Triangles(const engine::ui::VertexHelper& vh) {
    std::vector<Vector3> out;
    // Goes through the index list, so a vertex shared by two triangles appears twice. The result
    // is a copy and stays valid as a "before" picture when the mesh is rebuilt.
    for (uint32_t i : vh.indices()) out.push_back(vh.vertices()[i].position);
    return out;
  }
};

TEST_F(MeshFx, MovedCornersSkewTheQuadAndKeepTheTexture) {
  Image* image = Picture();
  const std::vector<Vector3> before = Triangles(image->vertices());
  auto* clip = image->object().AddComponent<ClipImageByMoveVert>();
  image->SetMeshModifiersDirty();
  EXPECT_EQ(Triangles(image->vertices()), before);  // all offsets zero: the same picture
  clip->LT = {10, -5};
  clip->RB = {-20, 0};
  clip->RT = {0, 7};
  // The offsets are plain fields, so changing them does not rebuild the mesh; it has to be marked
  // dirty by hand.
  image->SetMeshModifiersDirty();
  const auto& vh = image->vertices();
  std::set<std::pair<float, float>> corners;
  for (const auto& v : vh.vertices()) corners.insert({v.position.x, v.position.y});
  // Each offset is added to its own corner: left-top (0, 100) + (10, -5) = (10, 95), right-top
  // (100, 100) + (0, 7) = (100, 107), right-bottom (100, 0) + (-20, 0) = (80, 0). The left-bottom
  // has no offset and stays at the origin.
  EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{0, 0}, {10, 95}, {100, 107}, {80, 0}}));
  for (const auto& v : vh.vertices()) {
    // Only the moved top-left corner has x 10, so this picks it out without relying on the vertex
    // order.
    if (v.position.x == 10) {
      EXPECT_EQ(v.uv0, (Vector2{0, 1}));  // the top-left still samples the picture's corner
    }
  }
  clip->SetEnabled(false);
  image->SetMeshModifiersDirty();
  EXPECT_EQ(Triangles(image->vertices()), before);
}

TEST_F(MeshFx, SoulStoneCutsTwoCornersIntoAHexagon) {
  Image* image = Picture();
  image->object().AddComponent<SoulStoneClipEffect>();
  image->SetMeshModifiersDirty();
  const auto& vh = image->vertices();
  // Eight vertices for six distinct points: some points are stored twice, and the set below folds
  // them together. Twelve indices make four triangles.
  ASSERT_EQ(vh.currentVertCount(), 8);
  ASSERT_EQ(vh.currentIndexCount(), 12);
  std::set<std::pair<float, float>> points;
  for (const auto& v : vh.vertices()) points.insert({v.position.x, v.position.y});
  // The bottom-left and top-right corners are cut, each 25 units along both sides.
  EXPECT_EQ(points, (std::set<std::pair<float, float>>{
                        {0, 25}, {0, 100}, {75, 100}, {100, 75}, {100, 0}, {25, 0}}));
  // Texture coordinates as on the full rectangle: nothing is stretched.
  for (const auto& v : vh.vertices()) {
    EXPECT_NEAR(v.uv0.x, v.position.x / 100, 1e-5f);
    EXPECT_NEAR(v.uv0.y, v.position.y / 100, 1e-5f);
  }
  // The four triangles cover the hexagon: the full square less two corner triangles.
  float area = 0;
  const auto tri = Triangles(vh);
  for (size_t i = 0; i < tri.size(); i += 3)
    area += std::abs((tri[i + 1].x - tri[i].x) * (tri[i + 2].y - tri[i].y) -
                     (tri[i + 2].x - tri[i].x) * (tri[i + 1].y - tri[i].y)) /
            2;
  // Each cut corner is a triangle of 25 * 25 / 2 = 312.5, which leaves 9375. Triangles that
  // overlapped or left a gap would change the sum.
  EXPECT_NEAR(area, 10000 - 2 * (25 * 25 / 2.0f), 1e-2f);
}

TEST_F(MeshFx, ModifiersRefuseImagesThatAreNotSimple) {
  Image* image = Picture();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillAmount(0.6f);
  const std::vector<Vector3> before = Triangles(image->vertices());
  image->object().AddComponent<SoulStoneClipEffect>();
  // An offset this large would show at once if the modifier were applied to the filled image.
  image->object().AddComponent<ClipImageByMoveVert>()->LT = {50, 50};
  image->SetMeshModifiersDirty();
  EXPECT_EQ(Triangles(image->vertices()), before);
  // The message says that this component can only be used on a simple image.
  EXPECT_TRUE(world.log().Contains("这个组件只能用在simple的image上"));
}

// A camera with a mask child, as the tutorials set it up.
class Masks : public UiFx {
 protected:
  Masks() {
    camObject = world.CreateObject("Camera");
    cam = camObject->AddComponent<engine::Camera>();
    // Half the height of the view in world units, so the view is 10 units high. On the 1080 x 1920
    // screen it is 10 * 1080 / 1920 = 5.625 wide.
    cam->orthographicSize = 5;
    camObject->SetPosition({0, 0, -10});
  }
  engine::Object* camObject;
  engine::Camera* cam;
};

TEST_F(Masks, QuadMaskMeasuresTheViewAndFramesTheHole) {
  engine::Object* maskObject = world.CreateObject("Mask", camObject);
  // Inactive until the camera and material are set, so the mask finds both when it wakes.
  maskObject->SetActive(false);
  auto* mask = maskObject->AddComponent<QPlugin::QuadMask>();
  mask->Camera = cam;
  mask->Material = engine::ui::Material::FromShaderName("Unlit/Sprite/Transparent");
  maskObject->SetActive(true);
  world.Step();
  EXPECT_NEAR(mask->cornerScreen.x, 5.625f, 1e-4f);
  EXPECT_NEAR(mask->cornerScreen.y, 10.0f, 1e-4f);
  // Pixels per world unit: 1920 / 10.
  EXPECT_NEAR(mask->screenRate, 192.0f, 1e-3f);
  EXPECT_EQ(maskObject->localPosition(), (Vector3{0, 0, 0.3f}));
  auto* filter = maskObject->GetComponent<engine::ui::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  // Eight triangles, two for each of the four sides of the frame around the hole.
  EXPECT_EQ(filter->mesh->triangles.size(), 24u);
  EXPECT_TRUE(filter->mesh->IsValid());
  EXPECT_EQ(maskObject->GetComponent<engine::ui::MeshRenderer>()->sharedMaterial(), mask->Material);
  // An empty frame until a hole is set.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mask->verts[i], mask->verts[i + 4]);

  mask->Set({540 - 96, 960 - 48, 192, 96});  // 1 x 0.5 units around the centre
  // Pixels become units from the view's centre: (444 - 540) / 192 = -0.5 and, in the next check,
  // (912 - 960) / 192 = -0.25.
  EXPECT_NEAR(mask->rect.x, -0.5f, 1e-4f);
  EXPECT_NEAR(mask->rect.y, -0.25f, 1e-4f);
  EXPECT_NEAR(mask->rect.width, 1.0f, 1e-4f);
  EXPECT_NEAR(mask->verts[6].x, 0.5f, 1e-4f);  // top-right of the hole
  EXPECT_NEAR(mask->verts[6].y, 0.25f, 1e-4f);
  // The new corners must also reach the mesh, not just the component's own array.
  EXPECT_EQ(filter->mesh->vertices[5], mask->verts[5]);

  mask->Set({0, 0, 1080, 1920});  // the whole screen: nothing darkened
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(mask->verts[i + 4].x, mask->verts[i].x, 1e-4f);
    EXPECT_NEAR(mask->verts[i + 4].y, mask->verts[i].y, 1e-4f);
  }
  // The opposite extreme to the full-screen hole: the inner ring shrinks to a point and the frame
  // closes over it.
  mask->Set({540, 960, 0, 0});  // no hole: the whole view dark
  EXPECT_EQ(mask->rect.width, 0);
}

TEST_F(Masks, AHoleOffScreenIsCutAtTheEdgeAndNeverFoldsTheMask) {
  engine::Object* maskObject = world.CreateObject("Mask", camObject);
  auto* mask = maskObject->AddComponent<QPlugin::QuadMask>();
  mask->Camera = cam;
  world.Step();
  // The view's own top-right corner, the limit a hole may not pass.
  const float right = mask->verts[2].x, top = mask->verts[2].y;
  // The hole would end at pixel (1400, 2200), beyond the 1080 x 1920 screen.
  mask->Set({1000, 1800, 400, 400});  // reaching past the top-right corner
  EXPECT_NEAR(mask->verts[6].x, right, 1e-4f);
  EXPECT_NEAR(mask->verts[6].y, top, 1e-4f);
  mask->SetByWorld({100, 0, 0}, {200, 200});  // far outside the view
  EXPECT_NEAR(mask->rect.width, 0, 1e-5f);
  // Every frame triangle keeps its winding (none is turned over).
  const auto& v = mask->verts;
  const auto& t = QPlugin::QuadMask::kTriangles;
  for (size_t i = 0; i < t.size(); i += 3) {
    const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    // Twice the signed area, negative for clockwise triangles: (0, 0), (0, 1), (1, 1) gives 0 * 1
    // - 1 * 1 = -1. Zero is allowed because a clipped hole flattens some triangles, and the margin
    // absorbs rounding. The number printed on failure is the triangle's.
    EXPECT_LE((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 1e-5f) << i / 3;
  }
}

TEST_F(Masks, QuadMaskWithoutACameraSaysSo) {
  engine::Object* maskObject = world.CreateObject("Mask");
  auto* mask = maskObject->AddComponent<QPlugin::QuadMask>();
  world.Step();
  EXPECT_TRUE(world.log().Contains("camera not found"));
  mask->Set({0, 0, 10, 10});
  // Setting a hole without a camera must neither fail nor add the mesh components.
  EXPECT_EQ(maskObject->GetComponent<engine::ui::MeshFilter>(), nullptr);
}

TEST_F(Masks, DarkHoleDrivesItsTwelveVerticesAndAlpha) {
  engine::Object* holeObject = world.CreateObject("DarkHole", camObject);
  holeObject->SetActive(false);
  auto* hole = holeObject->AddComponent<Game::DarkHole>();
  hole->cam = cam;
  hole->Alpha = 0.7f;
  holeObject->SetActive(true);
  EXPECT_EQ(Game::DarkHole::ins(), hole);
  world.Step();
  ASSERT_NE(hole->mesh, nullptr);
  EXPECT_EQ(holeObject->localPosition(), (Vector3{0, 0, 1.3f}));
  // Half of the 5.625 view width. The vertex order differs from QuadMask's, where the top-right is
  // vertex 2.
  EXPECT_NEAR(hole->verts[0].x, 2.8125f, 1e-4f);  // top-right
  EXPECT_NEAR(hole->verts[0].y, 5.0f, 1e-4f);
  EXPECT_NEAR(hole->verts[3].x, -2.8125f, 1e-4f);  // bottom-left
  EXPECT_NEAR(hole->screenRate, 192.0f, 1e-3f);
  // The rectangle's lower-left corner sits on the centre of the screen, so the hole spans 0 to 1
  // unit on both axes.
  hole->Set({540, 960, 192, 192});
  EXPECT_NEAR(hole->verts[4].x, 1.0f, 1e-4f);  // top-right of the hole
  EXPECT_NEAR(hole->verts[4].y, 1.0f, 1e-4f);
  // Vertices 8 to 11 repeat the hole's corners 4 to 7 and have to move along with them.
  EXPECT_EQ(hole->verts[8], hole->verts[4]);
  EXPECT_NEAR(hole->verts[6].x, 0.0f, 1e-4f);  // bottom-left
  EXPECT_EQ(hole->verts[11], hole->verts[7]);
  ASSERT_EQ(hole->mesh->colors.size(), 12u);
  // The alpha is carried by the vertex colours, so all twelve need it.
  for (const auto& c : hole->mesh->colors) EXPECT_EQ(c, engine::Color(1, 1, 1, 0.7f));
  EXPECT_TRUE(hole->mesh->IsValid());
}

TEST_F(Masks, DarkHoleWithoutACameraLogsAndStaysStill) {
  engine::Object* holeObject = world.CreateObject("DarkHole");
  auto* hole = holeObject->AddComponent<Game::DarkHole>();
  world.Step();
  EXPECT_TRUE(world.log().Contains("camera is null ,darkhole will be disable!"));
  hole->SetByWorld({0, 0, 0}, {10, 10});
  // With no camera no mesh was made, and setting a hole has to cope with that.
  EXPECT_EQ(hole->mesh, nullptr);
}

TEST_F(MeshFx, PotSpriteBuildsACentredQuadAndFollowsItsFields) {
  engine::Object* o = world.CreateObject("Pot");
  o->SetActive(false);
  auto* pot = o->AddComponent<QPlugin::PotSprite>();
  // 200 x 50 becomes 2 x 0.5 units, that is 100 to a unit, centred on the object: x from -1 to 1,
  // y from -0.25 to 0.25.
  pot->SetSize({200, 50});
  o->SetActive(true);
  world.Step();
  const auto& mesh = pot->mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertices,
            (std::vector<Vector3>{{-1, -0.25f, 0}, {-1, 0.25f, 0}, {1, 0.25f, 0}, {1, -0.25f, 0}}));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh->uv, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_EQ(pot->material()->shader().name(), "Unlit/Sprite/Opaque");
  EXPECT_EQ(pot->material()->mainTexture(), engine::render::kNoTexture);  // plain colour
  // Kept to show that switching to transparent changes the shader on the same material instead of
  // replacing it.
  const engine::ui::Material* material = pot->material().get();
  pot->SetTransparent(true);
  pot->Color = {1, 0, 0, 0.5f};  // set on the field: shows on the next frame
  world.Step();
  EXPECT_EQ(pot->material().get(), material);
  EXPECT_EQ(pot->material()->shader().name(), "Unlit/Sprite/Transparent");
  EXPECT_EQ(mesh->colors[2], (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(pot->needUpdate());  // rebuilt after every frame from now on
  pot->SetTexture(7);
  world.Step();
  EXPECT_EQ(pot->material()->mainTexture(), 7u);
  // Drawn as a mesh by the renderer it added.
  EXPECT_NE(o->GetComponent<engine::ui::MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace uifx_test
