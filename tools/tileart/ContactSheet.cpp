// The proof sheet, and the two bits of drawing only it needs: the tile body's rounded
// rectangles and the covered tiles' darkening.
#include "tools/tileart/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "tools/tileart/Skins.h"

namespace tileart {
namespace {

using artkit::FromHex;
using artkit::Image;
using artkit::Rgba;
using artkit::ToByte;

constexpr int kFaceW = 120, kFaceH = 110, kSide = 10, kRadius = 16, kGap = 8, kPerRow = 9;

// Fills a rounded rectangle, antialiased at the corners.
void FillRoundRect(Image& image, int x, int y, int w, int h, int radius, Rgba colour) {
  Image shape(w, h);
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      // Distance from the pixel centre to the nearest point of the inner rectangle.
      const double cx =
          std::clamp(px + 0.5, static_cast<double>(radius), static_cast<double>(w - radius));
      const double cy =
          std::clamp(py + 0.5, static_cast<double>(radius), static_cast<double>(h - radius));
      const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
      const double cover = std::clamp(radius + 0.5 - d, 0.0, 1.0);
      shape.At(px, py) = {colour.r, colour.g, colour.b, ToByte(cover * colour.a)};
    }
  image.Draw(shape, x, y);
}

// Multiplies the colour channels of the rectangle by `factor` / 255 (a covered tile's look).
void Multiply(Image& image, int x, int y, int w, int h, Rgba factor) {
  for (int py = std::max(0, y); py < std::min(image.Height(), y + h); ++py)
    for (int px = std::max(0, x); px < std::min(image.Width(), x + w); ++px) {
      Rgba& p = image.At(px, py);
      p.r = static_cast<std::uint8_t>(p.r * factor.r / 255);
      p.g = static_cast<std::uint8_t>(p.g * factor.g / 255);
      p.b = static_cast<std::uint8_t>(p.b * factor.b / 255);
    }
}

void DrawTile(Image& sheet, const Image& picture, int x, int y, bool covered) {
  FillRoundRect(sheet, x, y + kSide, kFaceW, kFaceH, kRadius, FromHex(0xD9C7A3));
  FillRoundRect(sheet, x, y, kFaceW, kFaceH, kRadius, FromHex(0xFFF8E7));
  sheet.Draw(picture, x + (kFaceW - picture.Width()) / 2, y + (kFaceH - picture.Height()) / 2);
  if (covered) Multiply(sheet, x, y, kFaceW, kFaceH + kSide, FromHex(0x8A8A8A));
}

}  // namespace

Image MakeContactSheet(const std::vector<std::vector<Image>>& pictures) {
  const int rowsPerSet = (kKinds + kPerRow - 1) / kPerRow;
  const int pitchX = kFaceW + kGap, pitchY = kFaceH + kSide + kGap;
  const int width = kGap + kPerRow * pitchX;
  const int blockH = 2 * rowsPerSet * pitchY + kGap;
  Image sheet(width, kGap + static_cast<int>(pictures.size()) * blockH, FromHex(0xFFFFFF));
  for (std::size_t s = 0; s < pictures.size(); ++s) {
    const int top = kGap + static_cast<int>(s) * blockH;
    const Rgba bg = FromHex(kBackgrounds[s % kBackgrounds.size()].top);
    FillRoundRect(sheet, 0, top - kGap / 2, width, blockH - kGap, 0, bg);
    for (int covered = 0; covered < 2; ++covered)
      for (std::size_t k = 0; k < pictures[s].size(); ++k) {
        const int col = static_cast<int>(k) % kPerRow;
        const int row = static_cast<int>(k) / kPerRow + covered * rowsPerSet;
        DrawTile(sheet, pictures[s][k], kGap + col * pitchX, top + row * pitchY, covered == 1);
      }
  }
  return sheet;
}

}  // namespace tileart
