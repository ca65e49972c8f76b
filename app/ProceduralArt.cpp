// Signed-distance drawing of the test page's pictures.
#include "app/ProceduralArt.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using engine::render::ToByte;

// Distance from p to a rounded rectangle (negative inside).
float RoundedDistance(float px, float py, float x, float y, float w, float h, float r) {
  float cx = x + w / 2, cy = y + h / 2;
  // q is how far p lies beyond the inner box left after shrinking the rectangle by r on each side.
  // For a 100 × 60 rectangle at the origin with r = 10, the point (100, 30) gives q = (10, -20),
  // an outer length of 10, and 10 - 10 = 0: exactly on the edge.
  float qx = std::abs(px - cx) - (w / 2 - r), qy = std::abs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

PixelBuffer Blank(int w, int h) {
  // The cast comes first so that the whole product is computed in size_t, not int. Zero bytes mean
  // fully transparent, the state the first Paint blends onto.
  return PixelBuffer{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
}

// Paints `color` over the buffer ("over" with straight alpha) with coverage from a distance
// function.
template <typename Dist>
void Paint(PixelBuffer& px, Color color, Dist dist) {
  const float cr = color.r * 255, cg = color.g * 255, cb = color.b * 255;
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      // Sampled at the pixel's centre. Distance -0.5 or less gives full coverage, 0 gives half and
      // 0.5 or more gives none, so edges fade over about one pixel.
      float sa = color.a * std::clamp(0.5f - dist(x + 0.5f, y + 0.5f), 0.f, 1.f);
      // Besides saving work, this keeps oa above zero for the divisions below.
      if (sa <= 0) continue;
      uint8_t* d = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
      float da = d[3] / 255.f, oa = sa + da * (1 - sa);
      // With straight alpha, each colour is weighted by its own alpha and the sum divided by the
      // resulting alpha. Over a transparent pixel da is 0, so the paint colour comes out
      // undarkened. Adding 0.5 rounds instead of truncating.
      d[0] = static_cast<uint8_t>((cr * sa + d[0] * da * (1 - sa)) / oa + 0.5f);
      d[1] = static_cast<uint8_t>((cg * sa + d[1] * da * (1 - sa)) / oa + 0.5f);
      d[2] = static_cast<uint8_t>((cb * sa + d[2] * da * (1 - sa)) / oa + 0.5f);
      d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
    }
}

}  // namespace

PixelBuffer RoundedRect(int w, int h, float radius, Color color) {
  PixelBuffer px = Blank(w, h);
  Paint(px, color, [&](float x, float y) { return RoundedDistance(x, y, 0, 0, w, h, radius); });
  return px;
}

PixelBuffer VerticalGradient(int w, int h, Color top, Color bottom) {
  PixelBuffer px = Blank(w, h);
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 makes the last row exactly `bottom`: with h = 256, row 255 has t = 1. A
    // single row would divide by zero, so it takes `top`.
    float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0;
    Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
            top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < w; ++x) {
      uint8_t* d = &px.rgba[(static_cast<size_t>(y) * w + x) * 4];
      d[0] = ToByte(c.r), d[1] = ToByte(c.g), d[2] = ToByte(c.b), d[3] = ToByte(c.a);
    }
  }
  return px;
}

PixelBuffer Tile(int w, int h, int depth, int symbol, Color ink) {
  PixelBuffer px = Blank(w, h);
  const float r = 16;
  // Side and face share this height, and the side is shifted down by depth. With h = 110 and depth
  // = 10 the side covers 10 to 110 and the face, painted later, 0 to 100, leaving a 10-pixel rim.
  const float fh = static_cast<float>(h - depth);
  Paint(px, Color::FromHex(0xD9C7A3),
        [&](float x, float y) { return RoundedDistance(x, y, 0, depth, w, fh, r); });
  Paint(px, Color::FromHex(0xFFF8E7),
        [&](float x, float y) { return RoundedDistance(x, y, 0, 0, w, fh, r); });
  const float cx = w / 2.f, cy = fh / 2.f, s = std::min<float>(w, fh) * 0.32f;
  switch (symbol % 4) {
    case 0:
      Paint(px, ink, [&](float x, float y) { return std::hypot(x - cx, y - cy) - s; });
      break;
    case 1:
      Paint(px, ink, [&](float x, float y) {
        // |dx| + |dy| grows by √2 per pixel across a diagonal edge; 0.7071 scales it back to
        // pixels so the edge is as soft as the circle's.
        return (std::abs(x - cx) + std::abs(y - cy) - s * 1.3f) * 0.7071f;
      });
      break;
    case 2:
      Paint(px, ink, [&](float x, float y) {
        float a = std::hypot(x - (cx - s * 0.45f), y - (cy - s * 0.2f)) - s * 0.55f;
        float b = std::hypot(x - (cx + s * 0.45f), y - (cy - s * 0.2f)) - s * 0.55f;
        float c = (std::abs(x - cx) + std::abs(y - (cy + s * 0.1f)) - s * 0.95f) * 0.7071f;
        // The minimum joins the shapes. Above cy - 0.2s the diamond is replaced by a huge
        // distance, so only the two circles show there and its lower part forms the point.
        return std::min({a, b, y > cy - s * 0.2f ? c : 1e9f});
      });
      break;
    default:
      Paint(px, ink, [&](float x, float y) {
        return RoundedDistance(x, y, cx - s, cy - s, 2 * s, 2 * s, s * 0.25f);
      });
      break;
  }
  return px;
}

PixelBuffer ButtonFace(int w, int h, float radius, int depth, Color face, Color edge) {
  PixelBuffer px = Blank(w, h);
  const float fh = static_cast<float>(h - depth);
  // The edge goes first, because the face must cover all of it but the bottom strip.
  Paint(px, edge, [&](float x, float y) { return RoundedDistance(x, y, 0, depth, w, fh, radius); });
  Paint(px, face, [&](float x, float y) { return RoundedDistance(x, y, 0, 0, w, fh, radius); });
  return px;
}

}  // namespace app
