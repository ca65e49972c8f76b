// Draw list building: clips, meshes, quads.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine::render {
namespace {

TEST(DrawList, CommandsKeepOrderAndTheClipTheyWereAddedUnder) {
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Color{});
  list.PushClip({0, 0, 100, 100});
  // Nested clips intersect: x and y from 50 to 150, cut by the outer 0 to 100, leave {50, 50, 50,
  // 50}, which the text command must carry.
  list.PushClip({50, 50, 100, 100});
  TextCommand hi;
  hi.text = "hi";
  list.AddText(hi);
  list.PopClip();
  list.AddRect({1, 1, 2, 2}, Color{});
  list.PopClip();
  list.AddRect({2, 2, 2, 2}, Color{});
  ASSERT_EQ(list.Size(), 4u);
  // An unset clip means no clip was open when the command was added; the later pushes and pops
  // must not alter it.
  EXPECT_FALSE(std::get<QuadCommand>(list.Commands()[0]).clip);
  EXPECT_EQ(std::get<TextCommand>(list.Commands()[1]).clip, (Rect{50, 50, 50, 50}));
  EXPECT_EQ(std::get<QuadCommand>(list.Commands()[2]).clip, (Rect{0, 0, 100, 100}));
  EXPECT_FALSE(std::get<QuadCommand>(list.Commands()[3]).clip);
  EXPECT_EQ(list.ClipDepth(), 0u);
}

TEST(DrawList, DisjointClipsGiveAnEmptyClip) {
  DrawList list;
  list.PushClip({0, 0, 10, 10});
  list.PushClip({20, 20, 10, 10});
  // The clip must be set yet empty. An unset one would read as unclipped, the opposite of nothing
  // being visible.
  ASSERT_TRUE(list.CurrentClip());
  EXPECT_TRUE(list.CurrentClip()->Empty());
}

TEST(DrawList, PopWithoutPushIsLoggedAndIgnored) {
  LogCapture log;
  DrawList list;
  list.PopClip();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PopClip without a matching PushClip"));
  EXPECT_EQ(list.ClipDepth(), 0u);
}

TEST(DrawList, ClearForgetsCommandsAndOpenClips) {
  DrawList list;
  // The clip is left open on purpose, so that Clear has to drop the clip stack as well as the
  // commands.
  list.PushClip({0, 0, 1, 1});
  list.AddRect({0, 0, 1, 1}, Color{});
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.CurrentClip());
}

TEST(DrawList, EmptyTextIsNotAdded) {
  DrawList list;
  list.AddText(TextCommand{});
  EXPECT_TRUE(list.Empty());
}

TEST(DrawList, BadMeshesAreDroppedWithAWarning) {
  struct Case {
    const char* name;
    MeshCommand mesh;
    bool kept;
  };
  // With three positions the valid indices are 0 to 2, so an index of 3 is the first one out of
  // range.
  auto mesh = [](std::vector<uint32_t> indices, size_t uvs = 0, size_t colors = 0) {
    MeshCommand m;
    m.positions = {{0, 0}, {1, 0}, {0, 1}};
    m.uvs.resize(uvs);
    m.colors.resize(colors);
    m.indices = std::move(indices);
    return m;
  };
  const Case cases[] = {
      {"good", mesh({0, 1, 2}, 3, 3), true},
      {"index past the end", mesh({0, 1, 3}), false},
      {"not whole triangles", mesh({0, 1}), false},
      {"uv count", mesh({0, 1, 2}, 1), false},
      {"colour count", mesh({0, 1, 2}, 0, 2), false},
  };
  for (const Case& c : cases) {
    // A fresh capture and list for each case keep the counts from adding up across cases.
    LogCapture log;
    DrawList list;
    list.AddMesh(c.mesh);
    EXPECT_EQ(list.Size(), c.kept ? 1u : 0u) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.kept ? 0u : 1u) << c.name;
  }
}

TEST(QuadCommand, AsRectOnlyForUnrotatedQuads) {
  DrawList list;
  list.AddRect({10, 20, 30, 40}, Color{});
  EXPECT_EQ(std::get<QuadCommand>(list.Commands()[0]).AsRect(), (Rect{10, 20, 30, 40}));
  QuadCommand rotated;
  rotated.corners = {Point{5, 0}, Point{10, 5}, Point{5, 10}, Point{0, 5}};
  EXPECT_FALSE(rotated.AsRect());
  QuadCommand mirrored;
  // These corners span the same box as an upright quad but start at the right and run left, so a
  // plain rectangle would lose the flip.
  mirrored.corners = {Point{10, 0}, Point{0, 0}, Point{0, 10}, Point{10, 10}};
  EXPECT_FALSE(mirrored.AsRect());
}

TEST(Rect, IntersectAndContains) {
  Rect a{0, 0, 10, 10};
  EXPECT_EQ(a.Intersect({5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
  // Rectangles that only share the edge x = 10 overlap with zero width, which counts as empty.
  EXPECT_TRUE(a.Intersect({10, 0, 5, 5}).Empty());
  EXPECT_TRUE(a.Contains({0, 0}));
  EXPECT_FALSE(a.Contains({10, 5}));  // right edge is outside
}

TEST(Color, HexAndBytes) {
  Color c = Color::FromHex(0x4CB944, 0.5f);
  EXPECT_EQ(ToByte(c.r), 0x4C);
  EXPECT_EQ(ToByte(c.g), 0xB9);
  EXPECT_EQ(ToByte(c.b), 0x44);
  // Half alpha is 0.5 × 255 = 127.5, and it must round up to 128 rather than truncate to 127.
  EXPECT_EQ(ToByte(c.a), 128);
  // Values outside 0 to 1 clamp to the nearest end instead of wrapping round.
  EXPECT_EQ(ToByte(-1), 0);
  EXPECT_EQ(ToByte(2), 255);
}

}  // namespace
}  // namespace engine::render
