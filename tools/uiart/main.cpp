// uiart: renders the in-game page's pictures into one atlas of the game's resources.
//
//   uiart [--font NotoColorEmoji.ttf] [--out resources]
//
// Writes Atlas/GameUI.png and its index Atlas/GameUI.atlas.json:
//   {"texture": "GameUI.png", "sprites": [{"name": "star_light", "rect": [x, y, w, h]}, ...]}
// ("texture" relative to the atlas file, "rect" in sheet pixels from the top-left corner).
// Templates refer to a sprite as "Atlas/GameUI#<name>":
//   star_light  the lit progress star, gold #FFC83D with a #E09A00 edge (drawn)
//   star_gray   the same star unlit, in greys
//   pig_bank    the piggy bank (pig emoji with a coin above it)
//   tray        the panel behind the slot bar, 980 x 150 like the bar itself
//   slot_cell   one recessed slot, 120 x 110 like a tile
// Each picture is drawn at the size it is shown at on the 1080 x 1920 canvas, so the simple
// image type shows it unscaled, and has 2 transparent pixels around it on the sheet so
// filtering never picks up a neighbour. The same font file gives the same bytes on every run.
#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tools/artkit/AtlasWriter.h"
#include "tools/artkit/EmojiFont.h"
#include "tools/artkit/Image.h"
#include "tools/artkit/ToolSession.h"
#include "tools/uiart/Shapes.h"

namespace {

constexpr int kPad = 2;
constexpr int kSheetWidth = 1024;
constexpr int kStar = 80;
constexpr int kPig = 120;
constexpr int kTrayW = 980, kTrayH = 150;
constexpr int kCellW = 120, kCellH = 110;

struct Named {
  std::string name;
  artkit::Image picture;
};

// The piggy bank: there is no piggy-bank emoji, so a pig with a coin dropping into its back.
artkit::Image PigBank(const artkit::EmojiFont& font, std::string& error) {
  const artkit::Image pig = font.Render("\xF0\x9F\x90\x96", kPig - 8, error);  // pig
  const artkit::Image coin = font.Render("\xF0\x9F\xAA\x99", 44, error);       // coin
  if (pig.Width() == 0 || coin.Width() == 0) return artkit::Image();
  artkit::Image out(kPig, kPig);
  out.Draw(pig, 4, 12);
  out.Draw(coin, (kPig - 44) / 2 + 4, 0);
  return out;
}

// Lays the pictures out in rows left to right and writes the sheet and its index.
bool WriteAtlas(const std::string& dir, const std::vector<Named>& pictures) {
  std::vector<artkit::PlacedSprite> sprites;
  int x = 0, y = 0, rowHeight = 0;
  for (const Named& p : pictures) {
    const int w = p.picture.Width() + 2 * kPad, h = p.picture.Height() + 2 * kPad;
    if (x + w > kSheetWidth) x = 0, y += rowHeight, rowHeight = 0;
    sprites.push_back({p.name, &p.picture, x + kPad, y + kPad});
    x += w, rowHeight = std::max(rowHeight, h);
  }
  std::string error;
  if (!artkit::WriteAtlas(dir, "GameUI", kSheetWidth, y + rowHeight, sprites, error)) {
    std::cerr << "[uiart] " << error << "\n";
    return false;
  }
  return true;
}

int Usage() {
  std::cerr << "usage: uiart [--font FILE] [--out DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  artkit::ToolOptions options;
  if (!artkit::ParseToolOptions(argc, argv, {}, options)) return Usage();

  artkit::ToolSession session;
  std::string error;
  if (!session.Start(error)) {
    std::cerr << "[uiart] " << error << "\n";
    return 1;
  }
  int status = 0;
  {
    artkit::EmojiFont emoji(artkit::AreaResize::kSinglePass);
    if (!emoji.Open(options.font, error)) {
      std::cerr << "[uiart] " << error << "\n";
      status = 1;
    }
    artkit::Image pig;
    if (status == 0) {
      pig = PigBank(emoji, error);
      if (pig.Width() == 0) {
        std::cerr << "[uiart] piggy bank: " << error << "\n";
        status = 1;
      }
    }
    if (status == 0) {
      using artkit::FromHex;
      std::vector<Named> pictures;
      pictures.push_back(
          {"tray", uiart::DrawTray(kTrayW, kTrayH, 28, 12, FromHex(0xFF9F1C), FromHex(0xC96F00))});
      pictures.push_back(
          {"star_light",
           uiart::DrawStar(kStar, 5, {FromHex(0xFFC83D), FromHex(0xE09A00), FromHex(0xFFD86E)})});
      pictures.push_back(
          {"star_gray",
           uiart::DrawStar(kStar, 5, {FromHex(0xA9A9A9), FromHex(0x7C7C7C), FromHex(0xBDBDBD)})});
      pictures.push_back({"pig_bank", std::move(pig)});
      pictures.push_back({"slot_cell", uiart::DrawCell(kCellW, kCellH, 4, 16, FromHex(0xD97F0A),
                                                       FromHex(0xAE5F00))});
      if (!WriteAtlas(options.out + "/Atlas", pictures)) status = 1;
    }
  }
  return status;
}
