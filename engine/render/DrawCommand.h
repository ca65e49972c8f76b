// The commands a draw list holds: quads, text runs, triangle meshes and clip changes. Plain
// data in screen pixels (origin top-left, y down); backends read them, nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Geometry.h"

namespace engine::render {

// Id of a picture known to a TextureRegistry; 0 is none (a plain colour).
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// How a textured or plain shape is blended.
enum class DrawMode : uint8_t {
  Default = 0,            // alpha blended, colour multiplies the picture
  Grey = 1,               // like Default on the picture's luminance (disabled looks)
  SpriteTransparent = 2,  // alpha blended sprite outside the UI
  SpriteOpaque = 3,       // written as is, alpha ignored
  HoleMask = 4,           // the colour everywhere in the shape except inside the hole
};

// The hole cut out of a HoleMask shape, in screen pixels.
struct HoleMask {
  enum class Shape : uint8_t { Rect = 0, Circle = 1 };
  Shape shape = Shape::Rect;
  Point center;
  Size halfSize;     // Rect: half width and half height
  float radius = 0;  // Circle
  friend bool operator==(const HoleMask&, const HoleMask&) = default;
};

struct QuadCommand {
  // Corners in order top-left, top-right, bottom-right, bottom-left.
  std::array<Point, 4> corners;
  // Part of the picture, as fractions of its size with (0, 0) its top-left corner.
  Rect uv{0, 0, 1, 1};
  Color color;
  TextureId texture = kNoTexture;
  DrawMode mode = DrawMode::Default;
  HoleMask hole;  // read in HoleMask mode only
  // The clip rectangle in force (screen pixels), none for the whole target.
  std::optional<Rect> clip;

  // The rectangle when the corners form an unrotated, unmirrored one.
  std::optional<Rect> AsRect() const;
  friend bool operator==(const QuadCommand&, const QuadCommand&) = default;
};

// Where text sits in its box; the numbering follows the usual nine-way anchor.
enum class TextAnchor : uint8_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

struct TextCommand {
  std::string text;  // UTF-8; "\n" breaks a line
  std::string font;  // empty: the default font
  float fontSize = 44;
  Color color;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // pixels; 0: no outline
  Rect box;
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines that are wider than the box
  float lineSpacing = 1;  // multiple of the font's line height
  std::optional<Rect> clip;
  friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

struct MeshCommand {
  std::vector<Point> positions;
  std::vector<Point> uvs;         // one per position, or empty (0, 0)
  std::vector<Color> colors;      // one per position, or empty (white)
  std::vector<uint32_t> indices;  // three per triangle
  TextureId texture = kNoTexture;
  DrawMode mode = DrawMode::Default;
  std::optional<Rect> clip;
  friend bool operator==(const MeshCommand&, const MeshCommand&) = default;
};

using DrawCommand = std::variant<QuadCommand, TextCommand, MeshCommand>;

}  // namespace engine::render
