// screenart: renders the screens' pieces into the "Common" atlas of the game's resources.
//
//   screenart [--out resources]
//
// Writes Atlas/Common.png and Atlas/Common.atlas.json; templates name a sprite as
// "Atlas/Common#<name>". Every piece follows the game's look: white panels with a 28 px
// radius over a soft shadow, buttons with a darker 12 px bottom edge (green #4CB944/#2E8B2A
// primary, orange #FF9F1C/#C96F00 secondary, blue, red #E4572E for close), gold coins
// #FFC83D with a #E09A00 edge. Pieces are drawn at the size the pages mostly show them, so
// corners stay round when a page stretches one a little.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/artkit/AtlasWriter.h"
#include "tools/artkit/Image.h"
#include "tools/artkit/ToolSession.h"
#include "tools/uiart/Paint.h"
#include "tools/uiart/Shapes.h"

namespace {

using artkit::FromHex;
using artkit::Image;
using artkit::Rgba;

constexpr int kPad = 2;
constexpr int kSheetWidth = 2048;

struct Named {
  std::string name;
  Image picture;
};

Image Shadow(int w, int h, int radius) {
  Image out(w, h);
  uiart::Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    if (!uiart::InRoundRect(x, y, 0, 0, w, h, radius)) return std::nullopt;
    return FromHex(0x000000, 46);  // 18 %
  });
  return out;
}

Image Circle(int size, Rgba face, Rgba edge, double edgeWidth) {
  Image out(size, size);
  const double c = size / 2.0;
  uiart::Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const double d = std::hypot(x - c, y - c);
    if (d > c) return std::nullopt;
    return d > c - edgeWidth ? edge : face;
  });
  return out;
}

// The coin: a gold disc with its edge and an inner ring.
Image Coin(int size) {
  Image out(size, size);
  const double c = size / 2.0;
  uiart::Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const double d = std::hypot(x - c, y - c);
    if (d > c) return std::nullopt;
    if (d > c - 7) return FromHex(0xE09A00);
    if (d > c * 0.62 && d < c * 0.62 + 5) return FromHex(0xE09A00);
    return y < c ? FromHex(0xFFD86E) : FromHex(0xFFC83D);
  });
  return out;
}

bool Write(const std::string& dir, const std::vector<Named>& pictures) {
  std::vector<artkit::PlacedSprite> sprites;
  int x = 0, y = 0, rowHeight = 0;
  for (const Named& p : pictures) {
    const int w = p.picture.Width() + 2 * kPad, h = p.picture.Height() + 2 * kPad;
    if (x + w > kSheetWidth) x = 0, y += rowHeight, rowHeight = 0;
    sprites.push_back({p.name, &p.picture, x + kPad, y + kPad});
    x += w, rowHeight = std::max(rowHeight, h);
  }
  std::string error;
  if (!artkit::WriteAtlas(dir, "Common", kSheetWidth, y + rowHeight, sprites, error)) {
    std::cerr << "[screenart] " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  artkit::ToolOptions options;
  if (!artkit::ParseToolOptions(argc, argv, {}, options)) {
    std::cerr << "usage: screenart [--out DIR]\n";
    return 2;
  }
  artkit::ToolSession session;
  std::string error;
  if (!session.Start(error)) {
    std::cerr << "[screenart] " << error << "\n";
    return 1;
  }
  using uiart::DrawTray;
  std::vector<Named> p;
  p.push_back({"panel", DrawTray(900, 1000, 28, 0, FromHex(0xFFFFFF), FromHex(0xFFFFFF))});
  p.push_back({"panel_shadow", Shadow(900, 1000, 28)});
  p.push_back({"ribbon", DrawTray(700, 130, 24, 10, FromHex(0xFF9F1C), FromHex(0xC96F00))});
  p.push_back({"btn_green", DrawTray(520, 150, 28, 12, FromHex(0x4CB944), FromHex(0x2E8B2A))});
  p.push_back({"btn_orange", DrawTray(520, 150, 28, 12, FromHex(0xFF9F1C), FromHex(0xC96F00))});
  p.push_back({"btn_blue", DrawTray(520, 150, 28, 12, FromHex(0x4D9DE0), FromHex(0x2C6FAD))});
  p.push_back({"btn_red", DrawTray(520, 150, 28, 12, FromHex(0xE4572E), FromHex(0xA83A1B))});
  p.push_back({"play", DrawTray(600, 300, 48, 24, FromHex(0x4CB944), FromHex(0x2E8B2A))});
  p.push_back({"round_orange", DrawTray(170, 170, 44, 12, FromHex(0xFF9F1C), FromHex(0xC96F00))});
  p.push_back({"round_blue", DrawTray(170, 170, 44, 12, FromHex(0x4D9DE0), FromHex(0x2C6FAD))});
  p.push_back({"close", Circle(110, FromHex(0xE4572E), FromHex(0xA83A1B), 6)});
  p.push_back({"prop", DrawTray(200, 190, 32, 12, FromHex(0xFFFFFF), FromHex(0xD0D4DE))});
  p.push_back({"badge", Circle(80, FromHex(0xE4572E), FromHex(0xFFFFFF), 5)});
  p.push_back({"lock", DrawTray(110, 64, 32, 0, FromHex(0x8A8FA3), FromHex(0x8A8FA3))});
  p.push_back({"coin", Coin(90)});
  p.push_back({"pill", DrawTray(300, 100, 50, 0, FromHex(0x000000, 64), FromHex(0x000000, 64))});
  return Write(options.out + "/Atlas", p) ? 0 : 1;
}
