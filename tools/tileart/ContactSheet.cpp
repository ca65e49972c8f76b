// The proof sheet.
#include "tools/tileart/ContactSheet.h"

#include "tools/tileart/Skins.h"

namespace tileart {
namespace {

constexpr int kFaceW = 120, kFaceH = 110, kSide = 10, kRadius = 16, kGap = 8, kPerRow = 9;

void DrawTile(Image& sheet, const Image& picture, int x, int y, bool covered) {
  sheet.FillRoundRect(x, y + kSide, kFaceW, kFaceH, kRadius, FromHex(0xD9C7A3));
  sheet.FillRoundRect(x, y, kFaceW, kFaceH, kRadius, FromHex(0xFFF8E7));
  sheet.Draw(picture, x + (kFaceW - picture.Width()) / 2, y + (kFaceH - picture.Height()) / 2);
  if (covered) sheet.Multiply(x, y, kFaceW, kFaceH + kSide, FromHex(0x8A8A8A));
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
    sheet.FillRoundRect(0, top - kGap / 2, width, blockH - kGap, 0, bg);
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
