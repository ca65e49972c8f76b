// Checks of the tile skins ("Atlas/SquareSprite_n") and backgrounds ("Theme/i_skin_n"):
// well-formed atlases over their sheets, the same kind names in the same order in every
// skin, pictures of the tile size, and light full-screen gradients.
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/resources/ResourceFiles.h"

namespace tools_test {
namespace {

constexpr int kSkins = 3;

struct Rect {
  int x, y, w, h;
};

// `names` and `rects` run in parallel: index i in both is the same sprite, so they must be filled
// together.
struct Atlas {
  std::string texture;
  std::vector<std::string> names;
  std::vector<Rect> rects;
};

// A missing atlas is recorded as a failure and returned empty, so the calling test carries on and
// its own checks then see no sprites.
Atlas LoadAtlas(int n) {
  Atlas atlas;
  const auto root = LoadJsonResource("Atlas/SquareSprite_" + std::to_string(n) + ".atlas.json");
  EXPECT_TRUE(root) << "skin " << n << " is missing";
  if (!root) return atlas;
  atlas.texture = root["texture"]->OptString();
  const auto sprites = root["sprites"];
  for (int i = 0; i < sprites->Count(); ++i) {
    const auto s = sprites[i];
    const auto r = s["rect"];
    EXPECT_EQ(r->Count(), 4) << "skin " << n << " sprite " << i;
    atlas.names.push_back(s["name"]->OptString());
    // A coordinate that is absent becomes -1, which the sheet bounds or the size limits in the
    // sprite test then reject.
    atlas.rects.push_back({r[0]->OptInt(-1), r[1]->OptInt(-1), r[2]->OptInt(-1), r[3]->OptInt(-1)});
  }
  return atlas;
}

TEST(TileSkins, EverySkinHasTheSameSixteenOrMoreKindsInOrder) {
  const Atlas first = LoadAtlas(0);
  ASSERT_GE(first.names.size(), 16u);
  // A set drops repeats, so the sizes agree only when all names differ.
  EXPECT_EQ(std::set<std::string>(first.names.begin(), first.names.end()).size(),
            first.names.size())
      << "kind names must be unique";
  // Skin 0 is the reference. Comparing whole vectors makes order count: the same names with two
  // swapped would fail.
  for (int n = 1; n < kSkins; ++n) EXPECT_EQ(LoadAtlas(n).names, first.names) << "skin " << n;
}

TEST(TileSkins, SpritesLieApartInsideTheirSheet) {
  for (int n = 0; n < kSkins; ++n) {
    const Atlas atlas = LoadAtlas(n);
    EXPECT_EQ(atlas.texture, "SquareSprite_" + std::to_string(n) + ".png");
    const auto sheet = ReadPngSize("Atlas/" + atlas.texture);
    // Fatal because `sheet` is dereferenced below; a skin without a sheet ends the test, and later
    // skins are not looked at.
    ASSERT_TRUE(sheet) << "skin " << n << ": no sheet";
    for (std::size_t i = 0; i < atlas.rects.size(); ++i) {
      const Rect& r = atlas.rects[i];
      // Right and bottom edges are exclusive, so a sprite may end exactly at the sheet's border.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet->width && r.y + r.h <= sheet->height)
          << "skin " << n << " sprite " << i << " leaves the sheet";
      // About 80 % of the 110-unit tile face, square.
      EXPECT_EQ(r.w, r.h) << "skin " << n << " sprite " << i;
      EXPECT_GE(r.w, 80) << "skin " << n << " sprite " << i;
      EXPECT_LE(r.w, 96) << "skin " << n << " sprite " << i;
      // Starting j from 0 and stopping before i compares each pair once and no sprite with itself.
      for (std::size_t j = 0; j < i; ++j) {
        const Rect& o = atlas.rects[j];
        // Two rectangles are apart if one ends at or before the other's start on either axis.
        // Touching is allowed: 88-wide sprites at x = 0 and x = 88 pass, since 0 + 88 <= 88.
        const bool apart =
            r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
        EXPECT_TRUE(apart) << "skin " << n << " sprites " << j << " and " << i << " overlap";
      }
    }
  }
}

TEST(Backgrounds, OneFullScreenGradientPerSkin) {
  for (int n = 0; n < kSkins; ++n) {
    const std::string path = "Theme/i_skin_" + std::to_string(n) + ".png";
    const auto size = ReadPngSize(path);
    ASSERT_TRUE(size) << path;
    EXPECT_EQ(size->width, 1080) << path;
    EXPECT_EQ(size->height, 1920) << path;
    // The limit is 65536 bytes. The dereference relies on the ASSERT above, which has already
    // shown that the file can be read.
    EXPECT_LT(ReadResource(path)->size(), 64u * 1024) << path << " should compress to a few KB";
  }
}

}  // namespace
}  // namespace tools_test
