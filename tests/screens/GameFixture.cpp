/*
 * Builds a complete game in one process, drives it frame by frame and picks tiles to tap. The
 * constructor installs the UI, language sources, tweens and device on a fresh World, writes the
 * saved preferences, and loads the menu scene last, so start-up code finds all of it in place.
 * Waiting methods run the world until a condition holds, and taps advance it by a frame. Play
 * joins the two: it waits for the board to settle, asks Guided or the given chooser for a tile,
 * and taps it. Services and the object pool are reached through static calls, so both ends of a
 * Game's life reset the services.
 */
#include "GameFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "client/Client.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/TimeUtil.h"
#include "foundation/common/Tools.h"
#include "foundation/localization/ResourceSources.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "game/SquareCell.h"
#include "game/StoreCellController.h"
#include "screens/GameBoard.h"
#include "screens/GuideBoard.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "tests/support/ReadFile.h"
#include "tests/support/board/BoardView.h"

namespace screenstest {

// Members are destroyed in reverse order, so the renderer goes before the text and textures it
// refers to, and the window, which supplies the SDL renderer, goes last.
struct Game::Drawing {
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<engine::sdl::SdlTextures> textures;
  std::unique_ptr<engine::sdl::SdlText> text;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
};

Game::Game(Options o) {
  // Coarse frames: the tests check outcomes, not motion.
  world_ = std::make_unique<engine::testing::World>(
      engine::testing::Options{.seed = o.seed, .frameSeconds = 0.1, .dataDir = o.dataDir});
  std::string root = world_->resourcesDir();
  engine::ui::UISystemOptions ui;
  ui.textures = &textures_;
  if (o.draw) {
    drawing_ = std::make_unique<Drawing>();
    drawing_->window = engine::sdl::SdlWindow::Open(
        {.width = 1080, .height = 1920, .headless = true, .vsync = false, .title = "screens"});
    // Without a window the renderer stays null and the UI keeps the null textures: the game still
    // runs, and Shot returns false.
    if (drawing_->window) {
      SDL_Renderer* r = drawing_->window->renderer();
      drawing_->textures = std::make_unique<engine::sdl::SdlTextures>(
          r, [root](std::string_view p) -> std::optional<std::string> {
            // The lambda holds its own copy of root because it is called after the constructor has
            // returned.
            auto f = std::filesystem::path(root) / (std::string(p) + ".png");
            if (std::filesystem::is_regular_file(f)) return f.string();
            return std::nullopt;
          });
      drawing_->text = std::make_unique<engine::sdl::SdlText>(r);
      drawing_->renderer =
          std::make_unique<engine::sdl::SdlRenderer>(r, *drawing_->textures, *drawing_->text);
      ui.textures = drawing_->textures.get();
      ui.measurer = drawing_->text.get();
    }
  }
  ui.readAtlas = [root](std::string_view path) {
    return tests::ReadFile(std::filesystem::path(root) / (std::string(path) + ".atlas.json"));
  };
  engine::ui::UISystem::Install(*world_, ui);
  QPlugin::Localization::InstallResourceSources(*world_);
  tweens_ = std::make_unique<engine::WorldTweens>(*world_);
  device_ = std::make_unique<GameClient::DesktopDevice>(*world_);
  UI::Services::Reset();
  if (!o.lang.empty()) QPlugin::Security::PlayerPrefsAES::SetString("lang", o.lang);
  // A data folder that already records a sign-in keeps its own time and count; only a missing or
  // zero time is filled in.
  if (o.signedToday && QPlugin::Security::PlayerPrefsAES::GetLong("LastSignTime", 0) == 0) {
    QPlugin::Security::PlayerPrefsAES::SetLong("LastSignTime", UI::TimeUtil::Timestamp());
    QPlugin::Security::PlayerPrefsAES::SetInt("SignedCount", 1);
  }
  world_->LoadScene("Scenes/Menu");
}

bool Game::Shot(const std::string& file) {
  if (!drawing_ || !drawing_->renderer) return false;
  // Taking a picture moves the game on by one frame, so state read before the call may differ from
  // what is drawn.
  world_->Step();
  const engine::render::DrawList& list = engine::ui::UISystem::Of(*world_)->drawList();
  drawing_->window->Clear({0, 0, 0, 1});
  drawing_->renderer->Draw(list);
  auto shot = drawing_->window->ReadPixels();
  return shot && engine::sdl::SavePng(*shot, file);
}

Game::~Game() {
  if (GameClient::Client* host = GameClient::Client::Ins()) host->Destroy();
  world_->Step();
  UI::Services::Reset();
  Tools::ClearPool();
  // The UI holds plain pointers to the textures and text in drawing_, so the world must go first.
  // Left to member order, drawing_ and device_ would be destroyed before it.
  tweens_.reset();
  world_.reset();
  device_.reset();
  drawing_.reset();
}

DataController& Game::Data() {
  return *DataController::Instance();
}

bool Game::ReachMainBoard() {
  return world_->RunUntil([] {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    return UI::MainBoard::Ins() && menu && !menu->Pages.empty() && !menu->IsDialogShow() &&
           menu->Pages.size() == 1;
  });
}

bool Game::TapObject(engine::Object* o) {
  if (!o || !tests::TapThroughHitTest(*world_, *o, tests::HitMust::LieWithinTarget)) return false;
  world_->Step();
  return true;
}

bool Game::UntilLive(double capSeconds) {
  return world_->RunUntil([this] { return Data().isGameStart; }, capSeconds);
}

std::vector<SquareCell*> Game::FreeTiles() {
  return tests::FreeTiles(Data());
}

int Game::Kind(const SquareCell* cell) {
  return tests::TileKind(Data(), cell);
}

std::vector<int> Game::BarKinds() {
  UI::GameBoard* board = UI::GameBoard::Ins();
  if (!board || !board->cellController) return {};
  return tests::BarKinds(Data(), *board->cellController);
}

SquareCell* Game::Guided() {
  UI::GuideBoard* guide = UI::GuideBoard::Ins();
  engine::ui::RectTransform* target = guide ? guide->Target() : nullptr;
  // Null has two meanings here: no lesson target, or a target that is not a tile. Play handles the
  // second case before it calls this.
  return target ? target->object().GetComponent<SquareCell>() : nullptr;
}

SquareCell* Game::Greedy() {
  auto free = FreeTiles();
  std::map<int, int> inBar, onBoard;
  for (int k : BarKinds()) ++inBar[k];
  for (SquareCell* c : free) ++onBoard[Kind(c)];
  SquareCell* best = nullptr;
  std::pair<int, int> bestScore{-1, -1};
  for (SquareCell* c : free) {
    // Pairs compare by bar count first, then by free tiles. With kinds 4, 4, 2 in the bar, a lone
    // free 4 scores (2, 1) and beats a 2 with six free, (1, 6). Ties keep the earlier tile.
    std::pair<int, int> score{inBar[Kind(c)], onBoard[Kind(c)]};
    if (score > bestScore) bestScore = score, best = c;
  }
  return best;
}

SquareCell* Game::Avoiding() {
  auto free = FreeTiles();
  std::map<int, int> inBar;
  for (int k : BarKinds()) ++inBar[k];
  SquareCell* best = nullptr;
  // Starts above any count a bar of seven can give, so the first free tile is always taken. With
  // 3, 3, 5 in the bar and 3, 5, 8 free, the best count falls 2, 1, 0 and the 8 is chosen.
  int bestCount = 99;
  for (SquareCell* c : free)
    if (inBar[Kind(c)] < bestCount) bestCount = inBar[Kind(c)], best = c;
  return best;
}

// True does not mean the level was won: it is also returned when no tile is free or maxTaps runs
// out.
bool Game::Play(SquareCell* (Game::*choose)(), int maxTaps) {
  for (int tap = 0; tap < maxTaps; ++tap) {
    // Let moves land; a dialog that opened stops the level.
    world_->RunUntil([this] { return Data().isGameStart && Data().eliminateAreaOccupation < 7; },
                     5);
    world_->Steps(3);
    if (!Data().isGameStart) return true;
    // A lesson pointing at a prop button wants it pressed.
    UI::GuideBoard* guide = UI::GuideBoard::Ins();
    if (engine::ui::RectTransform* target = guide ? guide->Target() : nullptr;
        target && !target->object().GetComponent<SquareCell>()) {
      if (!TapObject(&target->object())) return false;
      // Pressing a lesson's button uses up one of maxTaps.
      continue;
    }
    SquareCell* c = Guided();
    if (!c) c = (this->*choose)();
    if (!c) return true;
    if (!TapObject(&tests::TileHitArea(*c))) return false;
  }
  return true;
}

}  // namespace screenstest
