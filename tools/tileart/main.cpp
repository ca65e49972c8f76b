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
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/tileart/ContactSheet.h"
#include "tools/tileart/EmojiRenderer.h"
#include "tools/tileart/Image.h"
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

bool WriteAtlas(const std::string& dir, int skin, const std::vector<tileart::Image>& pictures) {
  const int cell = kPicture + 2 * kPad;
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  tileart::Image sheet(kColumns * cell, rows * cell);
  const std::string base = "SquareSprite_" + std::to_string(skin);
  std::string json = "{\n  \"texture\": \"" + base + ".png\",\n  \"sprites\": [";
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    const int x = static_cast<int>(k) % kColumns * cell + kPad;
    const int y = static_cast<int>(k) / kColumns * cell + kPad;
    sheet.Draw(pictures[k], x, y);
    json += (k ? ",\n    " : "\n    ");
    json += "{\"name\": \"" + KindName(static_cast<int>(k)) + "\", \"rect\": [" +
            std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(kPicture) + ", " +
            std::to_string(kPicture) + "]}";
  }
  json += "\n  ]\n}\n";
  std::string error;
  if (!sheet.SavePng(dir + "/" + base + ".png", error)) {
    std::cerr << "[tileart] cannot write " << base << ".png: " << error << "\n";
    return false;
  }
  std::ofstream out(dir + "/" + base + ".atlas.json", std::ios::binary | std::ios::trunc);
  out << json;
  out.close();
  if (!out) {
    std::cerr << "[tileart] cannot write " << base << ".atlas.json\n";
    return false;
  }
  return true;
}

bool WriteBackground(const std::string& dir, int index, const tileart::Gradient& g) {
  tileart::Image image(kBackgroundW, kBackgroundH);
  const tileart::Rgba top = tileart::FromHex(g.top), bottom = tileart::FromHex(g.bottom);
  for (int y = 0; y < kBackgroundH; ++y) {
    const double t = static_cast<double>(y) / (kBackgroundH - 1);
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    const tileart::Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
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
  std::string font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  std::string out = "resources";
  std::string contact;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--font")
      font = argv[++i];
    else if (arg == "--out")
      out = argv[++i];
    else if (arg == "--contact")
      contact = argv[++i];
    else
      return Usage();
  }

  if (SDL_Init(0) != 0) {
    std::cerr << "[tileart] SDL_Init: " << SDL_GetError() << "\n";
    return 1;
  }
  int status = 0;
  {
    tileart::EmojiRenderer renderer;
    std::string error;
    if (!renderer.Open(font, error)) {
      std::cerr << "[tileart] " << error << "\n";
      status = 1;
    }
    std::vector<std::vector<tileart::Image>> all;
    for (std::size_t s = 0; status == 0 && s < tileart::kSkins.size(); ++s) {
      const tileart::Skin& skin = tileart::kSkins[s];
      std::vector<tileart::Image> pictures;
      for (int k = 0; k < tileart::kKinds; ++k) {
        tileart::Image picture =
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
  IMG_Quit();
  SDL_Quit();
  return status;
}
