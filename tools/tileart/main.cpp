// tileart: renders the tile skins and the backgrounds into the game's resources.
//
//   tileart [--font NotoColorEmoji.ttf] [--out resources] [--contact proof.png]
//
// Writes, for each skin n (Skins.h: 0 fruit, 1 animals, 2 sweets):
//   Atlas/SquareSprite_n.png         one sheet of all the skin's pictures
//   Atlas/SquareSprite_n.atlas.json  the sheet's index
// and for each background n (0 sky, 1 mint, 2 peach): Theme/i_skin_n.png, a 1080 x 1920
// vertical gradient. --contact also writes a proof sheet of every tile, free and covered.
// The same font file gives the same bytes on every run.
//
// Atlas format (our engine's ordered picture sets, "<name>.atlas.json" beside its sheet):
//   {"texture": "SquareSprite_0.png",
//    "sprites": [{"name": "tile_00", "rect": [x, y, w, h]}, ...]}
// "texture" is the sheet's file name, relative to the atlas file. "rect" is in sheet pixels,
// x and y from the top-left corner. The order of "sprites" is significant: a sprite's index
// is its kind number when tiles are dealt, and its name ties it to the same kind in another
// skin, so every skin lists the same names in the same order.
//
// Pictures are 88 x 88 (80 % of the 110-unit height of the 120 x 110 tile face), each with
// 2 transparent pixels around it on the sheet so filtering never picks up a neighbour.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/artkit/AtlasWriter.h"
#include "tools/artkit/EmojiFont.h"
#include "tools/artkit/Image.h"
#include "tools/artkit/ToolSession.h"
#include "tools/tileart/ContactSheet.h"
#include "tools/tileart/Skins.h"

namespace {

constexpr int kPicture = 88;
constexpr int kPad = 2;
constexpr int kColumns = 6;
constexpr int kBackgroundW = 1080, kBackgroundH = 1920;

std::string KindName(int k) {
  char name[16];
  std::snprintf(name, sizeof name, "tile_%02d", k);
  return name;
}

// One grid row per kColumns kinds, in kind order, each picture in a padded cell.
bool WriteAtlas(const std::string& dir, int skin, const std::vector<artkit::Image>& pictures) {
  const int cell = kPicture + 2 * kPad;
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  std::vector<artkit::PlacedSprite> sprites;
  for (std::size_t k = 0; k < pictures.size(); ++k)
    sprites.push_back({KindName(static_cast<int>(k)), &pictures[k],
                       static_cast<int>(k) % kColumns * cell + kPad,
                       static_cast<int>(k) / kColumns * cell + kPad});
  std::string error;
  if (!artkit::WriteAtlas(dir, "SquareSprite_" + std::to_string(skin), kColumns * cell, rows * cell,
                          sprites, error)) {
    std::cerr << "[tileart] " << error << "\n";
    return false;
  }
  return true;
}

bool WriteBackground(const std::string& dir, int index, const tileart::Gradient& g) {
  artkit::Image image(kBackgroundW, kBackgroundH);
  const artkit::Rgba top = artkit::FromHex(g.top), bottom = artkit::FromHex(g.bottom);
  for (int y = 0; y < kBackgroundH; ++y) {
    const double t = static_cast<double>(y) / (kBackgroundH - 1);
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    const artkit::Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
    for (int x = 0; x < kBackgroundW; ++x) image.At(x, y) = c;
  }
  std::string error;
  const std::string path = dir + "/i_skin_" + std::to_string(index) + ".png";
  if (!image.SavePng(path, error, /*opaque=*/true)) {
    std::cerr << "[tileart] cannot write " << path << ": " << error << "\n";
    return false;
  }
  return true;
}

int Usage() {
  std::cerr << "usage: tileart [--font FILE] [--out DIR] [--contact FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  artkit::ToolOptions options;
  if (!artkit::ParseToolOptions(argc, argv, {"--contact"}, options)) return Usage();
  const std::string& out = options.out;
  const std::string contact = options.extra["--contact"];

  artkit::ToolSession session;
  std::string error;
  if (!session.Start(error)) {
    std::cerr << "[tileart] " << error << "\n";
    return 1;
  }
  int status = 0;
  {
    artkit::EmojiFont renderer(artkit::AreaResize::kSeparable);
    if (!renderer.Open(options.font, error)) {
      std::cerr << "[tileart] " << error << "\n";
      status = 1;
    }
    std::vector<std::vector<artkit::Image>> all;
    for (std::size_t s = 0; status == 0 && s < tileart::kSkins.size(); ++s) {
      const tileart::Skin& skin = tileart::kSkins[s];
      std::vector<artkit::Image> pictures;
      for (int k = 0; k < tileart::kKinds; ++k) {
        artkit::Image picture =
            renderer.Render(skin.emoji[static_cast<std::size_t>(k)], kPicture, error);
        if (picture.Width() == 0) {
          std::cerr << "[tileart] skin " << skin.label << " kind " << k << ": " << error << "\n";
          status = 1;
          break;
        }
        pictures.push_back(std::move(picture));
      }
      if (status == 0 && !WriteAtlas(out + "/Atlas", static_cast<int>(s), pictures)) status = 1;
      all.push_back(std::move(pictures));
    }
    for (std::size_t b = 0; status == 0 && b < tileart::kBackgrounds.size(); ++b)
      if (!WriteBackground(out + "/Theme", static_cast<int>(b), tileart::kBackgrounds[b]))
        status = 1;
    if (status == 0 && !contact.empty()) {
      if (!tileart::MakeContactSheet(all).SavePng(contact, error)) {
        std::cerr << "[tileart] cannot write " << contact << ": " << error << "\n";
        status = 1;
      }
    }
  }
  return status;
}
