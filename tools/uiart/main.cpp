// uiart: renders the game's UI pictures into atlases of the game's resources.
//
//   uiart [--font NotoColorEmoji.ttf] [--out resources] [--atlases GameUI,Common,Item]
//
// Writes Atlas/<name>.png and its index Atlas/<name>.atlas.json for each atlas named (all
// three by default); only GameUI needs the emoji font. The index reads
//   {"texture": "GameUI.png", "sprites": [{"name": "star_light", "rect": [x, y, w, h]}, ...]}
// ("texture" relative to the atlas file, "rect" in sheet pixels from the top-left corner).
// Templates refer to a sprite as "Atlas/GameUI#<name>". GameUI, the in-game page:
//   star_light  the lit progress star, gold #FFC83D with a #E09A00 edge (drawn)
//   star_gray   the same star unlit, in greys
//   pig_bank    the piggy bank (pig emoji with a coin above it)
//   tray        the panel behind the slot bar, 980 x 150 like the bar itself
//   slot_cell   one recessed slot, 120 x 110 like a tile
// Common, dialogs and pages (Widgets.h, Icons.h), and Item, the item icons by item type
// number: see CommonPictures and ItemPictures below.
// Each picture is drawn at the size it is shown at on the 1080 x 1920 canvas, so the simple
// image type shows it unscaled, and has 2 transparent pixels around it on the sheet so
// filtering never picks up a neighbour. The same font file gives the same bytes on every run.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/artkit/AtlasWriter.h"
#include "tools/artkit/EmojiFont.h"
#include "tools/artkit/Image.h"
#include "tools/artkit/ToolSession.h"
#include "tools/uiart/Icons.h"
#include "tools/uiart/Shapes.h"
#include "tools/uiart/Widgets.h"

namespace {

constexpr int kPad = 2;
constexpr int kSheetWidth = 1024;
constexpr int kWideSheetWidth = 2048;  // Common: the dialog panel and its shadow side by side
constexpr int kStar = 80;
constexpr int kPig = 120;
constexpr int kTrayW = 980, kTrayH = 150;
constexpr int kCellW = 120, kCellH = 110;

struct Named {
  std::string name;
  artkit::Image picture;
  std::array<int, 4> border{};  // nine-slice borders: left, top, right, bottom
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
bool WriteAtlas(const std::string& dir, const std::string& base, int sheetWidth,
                const std::vector<Named>& pictures) {
  std::vector<artkit::PlacedSprite> sprites;
  int x = 0, y = 0, rowHeight = 0;
  for (const Named& p : pictures) {
    const int w = p.picture.Width() + 2 * kPad, h = p.picture.Height() + 2 * kPad;
    if (x + w > sheetWidth) x = 0, y += rowHeight, rowHeight = 0;
    sprites.push_back({p.name, &p.picture, x + kPad, y + kPad, p.border});
    x += w, rowHeight = std::max(rowHeight, h);
  }
  std::string error;
  if (!artkit::WriteAtlas(dir, base, sheetWidth, y + rowHeight, sprites, error)) {
    std::cerr << "[uiart] " << error << "\n";
    return false;
  }
  return true;
}

// The dialog and page pieces, in the look of every page:
//   panel           the dialog panel, white, 900 x 1100, 28 px corners (nine-slice 28)
//   panel_shadow    its soft shadow (black at 18 %), 948 x 1148: centred behind the panel
//   ribbon          the title ribbon, 760 x 150, orange with folded tails
//   button_primary  the main action, green, 420 x 150 with its 12 px bottom edge
//   button_secondary  a second action, orange, 420 x 150
//   button_primary_big  the main board's level button, green, 640 x 200 (16 px edge)
//   button_close    the close button, danger red with a white cross, 110 x 110
//   button_round    the round base of icon buttons, 160 x 160
//   coin, star      96 x 96 each, gold #FFC83D with a #E09A00 edge
//   icon_hint, icon_shuffle, icon_undo  the three props, 128 x 128
//   lock            64 x 80;  video  the watch-a-video badge, 88 x 64
//   badge, badge_add  count badge (red) and "more" badge (green plus), 56 x 56
//   dim             the dimming layer, black at 60 %, 4 x 4;  white  a white 4 x 4
std::vector<Named> CommonPictures() {
  using artkit::FromHex;
  std::vector<Named> p;
  p.push_back(
      {"panel_shadow", uiart::DrawPanelShadow(900, 1100, 28, 24, 10, 0.18), {52, 52, 52, 52}});
  p.push_back({"panel", uiart::DrawPanel(900, 1100, 28), {28, 28, 28, 28}});
  p.push_back({"ribbon",
               uiart::DrawRibbon(760, 150, FromHex(0xFF9F1C), FromHex(0xE8860A), FromHex(0xC96F00)),
               {130, 0, 130, 0}});
  p.push_back({"button_primary",
               uiart::DrawButton(420, 150, 36, 12, FromHex(0x4CB944), FromHex(0x2E8B2A)),
               {40, 40, 40, 40}});
  p.push_back({"button_secondary",
               uiart::DrawButton(420, 150, 36, 12, FromHex(0xFF9F1C), FromHex(0xC96F00)),
               {40, 40, 40, 40}});
  p.push_back({"button_primary_big",
               uiart::DrawButton(640, 200, 48, 16, FromHex(0x4CB944), FromHex(0x2E8B2A)),
               {52, 52, 52, 52}});
  p.push_back(
      {"button_close", uiart::DrawCloseButton(110, FromHex(0xE4572E), FromHex(0xA8391A)), {}});
  p.push_back({"button_round",
               uiart::DrawRoundButton(160, FromHex(0xFFFFFF), FromHex(0x8ED1FC), FromHex(0x9FB3C8)),
               {}});
  p.push_back({"coin", uiart::DrawCoin(96), {}});
  p.push_back({"star",
               uiart::DrawStar(96, 6, {FromHex(0xFFC83D), FromHex(0xE09A00), FromHex(0xFFD86E)}),
               {}});
  p.push_back({"icon_hint", uiart::DrawHintIcon(128), {}});
  p.push_back({"icon_shuffle", uiart::DrawShuffleIcon(128), {}});
  p.push_back({"icon_undo", uiart::DrawUndoIcon(128), {}});
  p.push_back({"lock", uiart::DrawLock(64, 80), {}});
  p.push_back({"video", uiart::DrawVideoBadge(88, 64), {}});
  p.push_back({"badge", uiart::DrawBadge(56, FromHex(0xE4572E), false), {}});
  p.push_back({"badge_add", uiart::DrawBadge(56, FromHex(0x4CB944), true), {}});
  p.push_back({"dim", uiart::DrawFill(4, 4, FromHex(0x000000, 153)), {}});
  p.push_back({"white", uiart::DrawFill(4, 4, FromHex(0xFFFFFF)), {}});
  return p;
}

// The item icons by item type number ("i_item_101" the coin, 102 the hint, 103 the shuffle,
// 104 the undo), 128 x 128 each.
std::vector<Named> ItemPictures() {
  std::vector<Named> p;
  p.push_back({"i_item_101", uiart::DrawCoin(128), {}});
  p.push_back({"i_item_102", uiart::DrawHintIcon(128), {}});
  p.push_back({"i_item_103", uiart::DrawShuffleIcon(128), {}});
  p.push_back({"i_item_104", uiart::DrawUndoIcon(128), {}});
  return p;
}

int GameUi(const artkit::ToolOptions& options) {
  std::string error;
  artkit::EmojiFont emoji(artkit::AreaResize::kSinglePass);
  if (!emoji.Open(options.font, error)) {
    std::cerr << "[uiart] " << error << "\n";
    return 1;
  }
  artkit::Image pig = PigBank(emoji, error);
  if (pig.Width() == 0) {
    std::cerr << "[uiart] piggy bank: " << error << "\n";
    return 1;
  }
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
  pictures.push_back(
      {"slot_cell", uiart::DrawCell(kCellW, kCellH, 4, 16, FromHex(0xD97F0A), FromHex(0xAE5F00))});
  return WriteAtlas(options.out + "/Atlas", "GameUI", kSheetWidth, pictures) ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: uiart [--font FILE] [--out DIR] [--atlases GameUI,Common,Item]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  artkit::ToolOptions options;
  if (!artkit::ParseToolOptions(argc, argv, {"--atlases"}, options)) return Usage();
  std::set<std::string> atlases;
  std::stringstream list(options.extra.count("--atlases") ? options.extra["--atlases"]
                                                          : "GameUI,Common,Item");
  for (std::string name; std::getline(list, name, ',');) {
    if (name != "GameUI" && name != "Common" && name != "Item") return Usage();
    atlases.insert(name);
  }

  artkit::ToolSession session;
  std::string error;
  if (!session.Start(error)) {
    std::cerr << "[uiart] " << error << "\n";
    return 1;
  }
  const std::string dir = options.out + "/Atlas";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int status = 0;
  if (atlases.count("GameUI") && GameUi(options) != 0) status = 1;
  if (atlases.count("Common") && !WriteAtlas(dir, "Common", kWideSheetWidth, CommonPictures()))
    status = 1;
  if (atlases.count("Item") && !WriteAtlas(dir, "Item", 520, ItemPictures())) status = 1;
  return status;
}
