// metaart: renders the meta-game's pictures from the game's checked-in backgrounds
// (Theme/i_skin_n.png) and tile sets (Atlas/SquareSprite_n.png), in the game's look.
//
//   metaart [--out resources] [--skins 3]
//
// Writes, for every skin or theme n below --skins:
//   Atlas/SkinIcon  i_skin_n      the background as a 200 x 300 card with rounded corners
//   Atlas/TemeIcon  i_teme_n      four tiles of the set on a 200 x 200 card
//   Atlas/TrySkin   i_try_skin_n  the background in a 160 px round badge with a play mark
//   BgSkin/f_skin_n.png           the background at 540 x 960 for the trial
// and Atlas/Meta: the spin wheel (six sectors, sector i centred i * 60 + 30 degrees
// anticlockwise from the top, as the wheel's turn expects), its pointer, the tick of a taken
// day, grey and gold stars, page dots and the settings icons.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/artkit/AtlasWriter.h"
#include "tools/artkit/Image.h"
#include "tools/artkit/ToolSession.h"
#include "tools/metaart/Draw.h"

namespace {

using artkit::FromHex;
using artkit::Image;
// Empty pixels on each side of a sprite: an 88 px tile takes 92 px of a sheet, the step ThemeCard
// reads tiles with.
constexpr int kPad = 2;
constexpr double kPi = 3.14159265358979323846;

struct Named {
  std::string name;
  Image picture;
};

// Packs the pictures in rows, left to right in the order given, each row as tall as its tallest
// picture. The sheet's height is what the rows add up to.
bool Write(const std::string& dir, const std::string& base, int sheetWidth,
           const std::vector<Named>& pictures) {
  std::vector<artkit::PlacedSprite> sprites;
  int x = 0, y = 0, row = 0;
  for (const Named& p : pictures) {
    const int w = p.picture.Width() + 2 * kPad, h = p.picture.Height() + 2 * kPad;
    // On a 1024 px sheet a 200 px card takes 204 px, so five end at 1020 and the sixth opens a new
    // row. y must take the old row height before row is cleared.
    if (x + w > sheetWidth) x = 0, y += row, row = 0;
    // The sprite points at the picture inside `pictures`, so the loop has to go by reference.
    sprites.push_back({p.name, &p.picture, x + kPad, y + kPad, {}});
    x += w, row = std::max(row, h);
  }
  std::string error;
  if (!artkit::WriteAtlas(dir, base, sheetWidth, y + row, sprites, error)) {
    std::cerr << "[metaart] " << error << "\n";
    return false;
  }
  return true;
}

// `src` drawn into `out` at (x, y) only where `mask` holds.
void DrawMasked(Image& out, const Image& src, int x, int y,
                const std::function<bool(double, double)>& mask) {
  for (int j = 0; j < src.Height(); ++j)
    for (int i = 0; i < src.Width(); ++i) {
      int hits = 0;
      // The same 4 x 4 sample points as Fill's, in the coordinates of `out`, so a mask can line up
      // with a shape already filled there.
      for (int s = 0; s < 16; ++s)
        if (mask(x + i + (s % 4 + 0.5) / 4, y + j + (s / 4 + 0.5) / 4)) ++hits;
      if (!hits) continue;
      artkit::Rgba c = src.At(i, j);
      // An edge pixel with 8 of 16 samples inside keeps half its own alpha, so a source pixel that
      // was already see-through stays so.
      c.a = artkit::ToByte(c.a * hits / 16.0);
      Image one(1, 1, c);
      out.Draw(one, x + i, y + j);
    }
}

// The white card shows as a 6 px frame round the picture. The inner radius is 19 against 24
// outside, which keeps the frame about as wide at the corners.
Image SkinCard(const Image& bg) {
  Image out(200, 300);
  metaart::Fill(
      out, [](double x, double y) { return metaart::InRoundedRect(x, y, 0, 0, 200, 300, 24); },
      FromHex(0xFFFFFF));
  const Image small = bg.Resized(188, 288, artkit::AreaResize::kSinglePass);
  DrawMasked(out, small, 6, 6,
             [](double x, double y) { return metaart::InRoundedRect(x, y, 6, 6, 188, 288, 19); });
  return out;
}

// Reads the sheet as far as 2 + 92 * 3 + 88 = 366 px across and 90 px down, so it must be at least
// that large.
Image ThemeCard(const Image& sheet) {
  Image out(200, 200);
  metaart::Fill(
      out, [](double x, double y) { return metaart::InRoundedRect(x, y, 0, 0, 200, 200, 24); },
      FromHex(0xFFFFFF));
  for (int k = 0; k < 4; ++k) {
    // Two columns and two rows: 12 + 84 + 8 + 84 + 12 = 200 across, and k = 3 lands at (104, 104).
    const int cx = 12 + (k % 2) * 92, cy = 12 + (k / 2) * 92;
    // The darker block goes first and 6 px lower. The face then covers all but its lower edge,
    // which reads as the tile's thickness.
    metaart::Fill(
        out,
        [&](double x, double y) { return metaart::InRoundedRect(x, y, cx, cy + 6, 84, 80, 12); },
        FromHex(0xD9C7A3));
    metaart::Fill(
        out, [&](double x, double y) { return metaart::InRoundedRect(x, y, cx, cy, 84, 80, 12); },
        FromHex(0xFFF8E7));
    // Tile kind k of the set's first row: sheet rect [2 + 92 k, 2, 88, 88].
    Image tile(88, 88);
    for (int j = 0; j < 88; ++j)
      for (int i = 0; i < 88; ++i) tile.At(i, j) = sheet.At(2 + 92 * k + i, 2 + j);
    out.Draw(tile.Resized(66, 66, artkit::AreaResize::kSinglePass), cx + 9, cy + 7);
  }
  return out;
}

Image TryBadge(const Image& bg) {
  Image out(160, 160);
  metaart::Fill(
      out, [](double x, double y) { return metaart::InDisc(x, y, 80, 80, 80); }, FromHex(0xFFFFFF));
  // The middle of the background, a square of its width.
  Image square(bg.Width(), bg.Width());
  // A 540 x 960 background is cut from row 210. It has to be at least as tall as it is wide, or
  // top turns negative and the copy reads outside it.
  const int top = (bg.Height() - bg.Width()) / 2;
  for (int j = 0; j < square.Height(); ++j)
    for (int i = 0; i < square.Width(); ++i) square.At(i, j) = bg.At(i, top + j);
  DrawMasked(out, square.Resized(148, 148, artkit::AreaResize::kSinglePass), 6, 6,
             [](double x, double y) { return metaart::InDisc(x, y, 80, 80, 74); });
  metaart::Fill(
      out, [](double x, double y) { return metaart::InDisc(x, y, 122, 122, 34); },
      FromHex(0xFF9F1C));
  const double play[] = {110, 104, 110, 140, 140, 122};
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, play, 3); },
      FromHex(0xFFFFFF));
  return out;
}

// Paints from back to front: white disc, sectors, spokes, hub. Later layers hide the joins of
// earlier ones, so the order matters. The rim, spokes and hub have fixed pixel sizes that don't
// follow `size`.
Image Wheel(int size) {
  Image out(size, size);
  const double c = size / 2.0, r = size / 2.0;
  const std::uint32_t colours[6] = {0xFFC83D, 0x8ED1FC, 0xFF9F1C, 0xA8E6CF, 0xE4572E, 0xFFD3B6};
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c, r); }, FromHex(0xFFFFFF));
  for (int s = 0; s < 6; ++s) {
    metaart::Fill(
        out,
        [&](double x, double y) {
          if (!metaart::InDisc(x, y, c, c, r - 14)) return false;
          // Anticlockwise from the top, in degrees 0..360.
          double a = std::atan2(-(x - c), -(y - c)) * 180 / kPi;
          // atan2 gives -180 to 180. A point level with the centre on its left gives 90, sector 1;
          // one on its right gives -90, becomes 270 and falls in sector 4.
          if (a < 0) a += 360;
          return static_cast<int>(a / 60) == s;
        },
        FromHex(colours[s]));
  }
  // White spokes between the sectors and the hub.
  for (int s = 0; s < 6; ++s) {
    const double a = s * 60 * kPi / 180;
    // A unit vector along the sector's starting edge, with y down: s = 1 gives (-0.87, -0.5), up
    // and to the left.
    const double dx = -std::sin(a), dy = -std::cos(a);
    metaart::Fill(
        out,
        [&](double x, double y) {
          // `along` is the distance out along the spoke and `across` the distance from its middle
          // line, so a spoke is 6 px wide. along > 0 drops the half behind the centre.
          const double px = x - c, py = y - c, along = px * dx + py * dy;
          const double across = std::abs(px * dy - py * dx);
          return along > 0 && along < r - 14 && across < 3;
        },
        FromHex(0xFFFFFF));
  }
  // The hub comes last, over the point where the spokes meet. Radius 46 under radius 34 leaves a
  // 12 px white ring.
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c, 46); }, FromHex(0xFFFFFF));
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c, 34); }, FromHex(0xE4572E));
  return out;
}

// A triangle with its tip down at (45, 114). The lighter one on top leaves a dark border, 6 px
// along the top edge and 16 px at the tip.
Image Pointer() {
  Image out(90, 120);
  const double tri[] = {6, 6, 84, 6, 45, 114};
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, tri, 3); }, FromHex(0xC0392B));
  const double inner[] = {16, 12, 74, 12, 45, 98};
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, inner, 3); },
      FromHex(0xE4572E));
  return out;
}

Image Tick(int size) {
  Image out(size, size);
  const double c = size / 2.0;
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c, c); }, FromHex(0x2E8B2A));
  // Being 6 px smaller and 6 px higher, this disc meets the dark one at the top and leaves a
  // crescent up to 12 px thick at the bottom.
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c - 6, c - 6); },
      FromHex(0x4CB944));
  // The corners are laid out on a 96 px grid, and s scales them to the real size.
  const double s = size / 96.0;
  const double check[] = {24 * s, 50 * s, 34 * s, 40 * s, 44 * s, 52 * s,
                          68 * s, 26 * s, 78 * s, 36 * s, 44 * s, 72 * s};
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, check, 6); },
      FromHex(0xFFFFFF));
  return out;
}

// Draws one star twice: the edge colour first, then the face colour with a larger inset, so the
// edge is left as an outline.
Image Star(int size, std::uint32_t face, std::uint32_t edge) {
  Image out(size, size);
  auto star = [&](double inset) {
    std::vector<double> xy;
    const double c = size / 2.0, ro = size / 2.0 - inset, ri = ro * 0.45;
    for (int i = 0; i < 10; ++i) {
      // Steps of 36 degrees clockwise from the top: an even i is a tip, an odd i a notch at 0.45
      // of the tip's radius.
      const double a = i * kPi / 5, rr = i % 2 ? ri : ro;
      xy.push_back(c + rr * std::sin(a));
      // The lower tips reach only cos 36° = 0.81 of the radius, so the 2 px shift down evens out
      // the space. At size 64 with inset 2 the star spans y 4 to about 58.
      xy.push_back(c + 2 - rr * std::cos(a));
    }
    return xy;
  };
  const auto outer = star(2), inner = star(9);
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, outer.data(), 10); },
      FromHex(edge));
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InPolygon(x, y, inner.data(), 10); },
      FromHex(face));
  return out;
}

Image Dot(int size, std::uint32_t colour) {
  Image out(size, size);
  metaart::Fill(
      out,
      [&](double x, double y) { return metaart::InDisc(x, y, size / 2.0, size / 2.0, size / 2.0); },
      FromHex(colour));
  return out;
}

// A white glyph on a disc of `colour`.
Image Disc(int size, std::uint32_t colour) {
  Image out(size, size);
  const double c = size / 2.0;
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c + 4, c - 2); },
      FromHex(0x000000, 40));
  metaart::Fill(
      out, [&](double x, double y) { return metaart::InDisc(x, y, c, c, c - 2); }, FromHex(colour));
  return out;
}

Image Gear(int size) {
  Image out = Disc(size, 0x4CB944);
  const double c = size / 2.0;
  metaart::Fill(
      out,
      [&](double x, double y) {
        const double dx = x - c, dy = y - c, d = std::hypot(dx, dy);
        const double a = std::atan2(dy, dx);
        // cos(8a) peaks eight times a turn, which makes eight teeth. At size 120 they reach 39.6
        // px and the gaps 31.2 px, round a hole of radius 13.2 px.
        const double teeth = std::cos(8 * a) > 0.2 ? size * 0.33 : size * 0.26;
        return d < teeth && d > size * 0.11;
      },
      FromHex(0xFFFFFF));
  return out;
}

Image Note(int size) {
  Image out = Disc(size, 0xFF9F1C);
  const double s = size / 96.0;
  metaart::Fill(
      out,
      [&](double x, double y) {
        // One test joins all the parts, so no seam shows where heads, stems and beam overlap. The
        // vector made for the beam lives until InPolygon has returned, so its data() stays valid.
        return metaart::InDisc(x, y, 38 * s, 64 * s, 11 * s) ||
               metaart::InDisc(x, y, 64 * s, 58 * s, 11 * s) ||
               (x > 44 * s && x < 50 * s && y > 26 * s && y < 64 * s) ||
               (x > 70 * s && x < 76 * s && y > 20 * s && y < 58 * s) ||
               metaart::InPolygon(x, y,
                                  std::vector<double>{44 * s, 26 * s, 76 * s, 18 * s, 76 * s,
                                                      28 * s, 44 * s, 36 * s}
                                      .data(),
                                  4);
      },
      FromHex(0xFFFFFF));
  return out;
}

Image Speaker(int size) {
  Image out = Disc(size, 0x8ED1FC);
  const double s = size / 96.0;
  const double body[] = {24 * s, 40 * s, 36 * s, 40 * s, 52 * s, 26 * s,
                         52 * s, 70 * s, 36 * s, 56 * s, 24 * s, 56 * s};
  metaart::Fill(
      out,
      [&](double x, double y) {
        // Two rings round (52, 48), the front of the body, are cut to a wedge of about 48 degrees
        // above and below level. On the 96 px grid (67, 48) has d = 15 and lies on the inner one.
        const double d = std::hypot(x - 52 * s, y - 48 * s);
        const bool arc = x > 58 * s && ((d > 12 * s && d < 17 * s) || (d > 22 * s && d < 27 * s)) &&
                         std::abs(y - 48 * s) < (x - 52 * s) * 1.1;
        return metaart::InPolygon(x, y, body, 6) || arc;
      },
      FromHex(0xFFFFFF));
  return out;
}

Image Question(int size) {
  Image out = Disc(size, 0x2D3047);
  const double s = size / 96.0;
  metaart::Fill(
      out,
      [&](double x, double y) {
        const double d = std::hypot(x - 48 * s, y - 36 * s);
        // A ring without its lower left part. Its bottom runs into the stem, which starts at y 44
        // on the 96 px grid.
        const bool hook = d > 9 * s && d < 17 * s && !(x < 44 * s && y > 36 * s);
        const bool stem = x > 44 * s && x < 52 * s && y > 44 * s && y < 60 * s;
        return hook || stem || metaart::InDisc(x, y, 48 * s, 70 * s, 5 * s);
      },
      FromHex(0xFFFFFF));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  artkit::ToolOptions options;
  if (!artkit::ParseToolOptions(argc, argv, {"--skins"}, options)) {
    std::cerr << "usage: metaart [--out resources] [--skins 3]\n";
    return 2;
  }
  const int skins = options.extra.count("--skins") ? std::stoi(options.extra["--skins"]) : 3;
  artkit::ToolSession session;
  std::string error;
  // IMG_Init returns the formats that are ready, so the PNG bit is what has to be tested.
  if (!session.Start(error) || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
    std::cerr << "[metaart] " << error << "\n";
    return 1;
  }
  const std::string out = options.out;
  std::vector<Named> skinIcons, themeIcons, tryIcons;
  std::filesystem::create_directories(out + "/BgSkin");
  for (int n = 0; n < skins; ++n) {
    const Image bg = metaart::LoadPng(out + "/Theme/i_skin_" + std::to_string(n) + ".png", error);
    const Image sheet =
        metaart::LoadPng(out + "/Atlas/SquareSprite_" + std::to_string(n) + ".png", error);
    // A file that can't be read comes back as an empty picture. If both fail, the message is the
    // sheet's, as it was loaded second.
    if (bg.Width() == 0 || sheet.Width() == 0) {
      std::cerr << "[metaart] " << error << "\n";
      return 1;
    }
    skinIcons.push_back({"i_skin_" + std::to_string(n), SkinCard(bg)});
    themeIcons.push_back({"i_teme_" + std::to_string(n), ThemeCard(sheet)});
    tryIcons.push_back({"i_try_skin_" + std::to_string(n), TryBadge(bg)});
    const Image trial = bg.Resized(540, 960, artkit::AreaResize::kSinglePass);
    if (!trial.SavePng(out + "/BgSkin/f_skin_" + std::to_string(n) + ".png", error, true)) {
      std::cerr << "[metaart] " << error << "\n";
      return 1;
    }
  }
  // The order decides the packing: on the 1024 px sheet the first six end at x 1002, and dot_on,
  // which needs 28 px, opens the second row at y 644.
  std::vector<Named> meta;
  meta.push_back({"wheel", Wheel(640)});
  meta.push_back({"pointer", Pointer()});
  meta.push_back({"tick", Tick(96)});
  meta.push_back({"star_grey", Star(64, 0xC9CCD6, 0x9A9FB0)});
  meta.push_back({"star_gold", Star(64, 0xFFC83D, 0xE09A00)});
  meta.push_back({"dot", Dot(24, 0xC9CCD6)});
  meta.push_back({"dot_on", Dot(24, 0x2D3047)});
  meta.push_back({"icon_gear", Gear(120)});
  meta.push_back({"icon_music", Note(120)});
  meta.push_back({"icon_sound", Speaker(120)});
  meta.push_back({"icon_help", Question(120)});
  // Stops at the first sheet that fails; the sheets and trial pictures written before it stay on
  // disk.
  const bool ok = Write(out + "/Atlas", "SkinIcon", 1024, skinIcons) &&
                  Write(out + "/Atlas", "TemeIcon", 1024, themeIcons) &&
                  Write(out + "/Atlas", "TrySkin", 1024, tryIcons) &&
                  Write(out + "/Atlas", "Meta", 1024, meta);
  IMG_Quit();
  return ok ? 0 : 1;
}
