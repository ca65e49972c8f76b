/*
 * Builds the number-pair scene in a headless world and plays it for the tests. The constructor
 * installs the UI, texts, tweens and sound before it loads the scene, and sets the level before
 * the first frame runs. Tests then call UntilPlaying first, because the other calls reach the
 * board through the static Board::Ins(), which must exist by then. Tap and Shot run a frame
 * themselves; time otherwise passes only when a test steps the world. The destructor takes
 * everything down in a set order, since several parts hold plain pointers to each other.
 */
#include "NumberFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "client/Client.h"
#include "engine/io/EngineIo.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UISystem.h"
#include "foundation/common/Tools.h"
#include "foundation/localization/ResourceSources.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/Services.h"
#include "minigame/Floor.h"
#include "minigame/NumberRules.h"
#include "minigame/NumberTestRoot.h"
#include "screens/SoundOutput.h"

namespace minigametest {

namespace {
// Returns the bytes unchanged, or none when the file can't be opened; an empty file gives an empty
// text, not none.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// Members are destroyed from last to first: the renderer goes before the textures and text it was
// built on, and the window, whose SDL renderer they all use, goes last.
struct NumberGame::Drawing {
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<engine::sdl::SdlTextures> textures;
  std::unique_ptr<engine::sdl::SdlText> text;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
};

NumberGame::NumberGame(Options o) {
  if (o.levelsTable)
    overlay_ = std::make_unique<gametest::ResourceOverlay>(
        std::map<std::string, std::string>{{"Levels.json", *o.levelsTable}});
  // Frames of 0.05 s: the board's waits are 0.2 s and more.
  world_ = std::make_unique<engine::testing::World>(engine::testing::Options{
      .seed = o.seed,
      .frameSeconds = 0.05,
      .screenWidth = o.width,
      .screenHeight = o.height,
      .resourcesDir = overlay_ ? overlay_->Path().string() : std::string()});
  // Read back from the world, so pictures and atlases come from the same directory as the other
  // resources, with or without an overlay.
  const std::string root = world_->resourcesDir();
  engine::ui::UISystemOptions ui;
  ui.textures = &textures_;
  if (o.draw) {
    drawing_ = std::make_unique<Drawing>();
    drawing_->window = engine::sdl::SdlWindow::Open({.width = o.width,
                                                     .height = o.height,
                                                     .headless = true,
                                                     .vsync = false,
                                                     .title = "numbers"});
    // Without a window the UI keeps the null textures and the game still runs; only Shot then
    // fails.
    if (drawing_->window) {
      SDL_Renderer* r = drawing_->window->renderer();
      // Maps a resource path to its picture: "UI/Star" becomes UI/Star.png under the root. The
      // root is captured by value because the lookup outlives this constructor.
      drawing_->textures = std::make_unique<engine::sdl::SdlTextures>(
          r, [root](std::string_view p) -> std::optional<std::string> {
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
    return ReadFile(std::filesystem::path(root) / (std::string(path) + ".atlas.json"));
  };
  engine::ui::UISystem::Install(*world_, ui);
  QPlugin::Localization::InstallResourceSources(*world_);
  tweens_ = std::make_unique<engine::WorldTweens>(*world_);
  device_ = std::make_unique<GameClient::DesktopDevice>(*world_);
  // Hands the capturing backend the bare file name instead of the full path, which is why Sounds()
  // lists names such as "clear.wav".
  soundService_ = std::make_unique<engine::audio::SoundService>(
      sound_, [w = world_.get()](std::string_view p) -> std::optional<std::string> {
        auto file = engine::EngineIo::Of(*w).resources().Resolve(p, engine::ResourceKind::Sound);
        if (!file) return std::nullopt;
        return file->filename().string();
      });
  UI::SoundOutput::Use(*world_, soundService_.get());
  UI::Services::Reset();
  if (o.helpSeen) QPlugin::Security::PlayerPrefsAES::SetBool("GuideDone", true);
  world_->LoadScene(Game::kNumberTestScene);
  if (auto* r = world_->FindObjectOfType<Game::NumberTestRoot>()) r->level = o.level;
}

NumberGame::~NumberGame() {
  // A failed test shows what the game logged on the way.
  if (::testing::Test::HasFailure())
    for (const auto& e : world_->log().Entries()) std::cerr << "  log: " << e.text << "\n";
  if (GameClient::Client* host = GameClient::Client::Ins()) host->Destroy();
  world_->Step();
  UI::Services::Reset();
  Tools::ClearPool();
  // The sound lookup holds a plain pointer to the world, so the output is detached while the world
  // still exists.
  UI::SoundOutput::Use(*world_, nullptr);
  // The UI holds plain pointers into drawing_, so the world must go first. Left to the member
  // order, drawing_ would be destroyed before the world.
  tweens_.reset();
  world_.reset();
  device_.reset();
  drawing_.reset();
}

// Asks for the playing phase and an idle board together. While a game is won or lost this can't
// come true, so it runs for the whole capSeconds and returns false.
bool NumberGame::UntilPlaying(double capSeconds) {
  return world_->RunUntil(
      [] {
        Game::Board* b = Game::Board::Ins();
        return b && b->phase() == Game::Board::Phase::Playing && !b->busy();
      },
      capSeconds);
}

// True means that the pointer reached the cell, not that the cell accepted it: a covered cell
// whose middle shows can be hit and still ignore the tap.
bool NumberGame::Tap(Game::NCell* cell) {
  if (!cell) return false;
  auto* ui = engine::ui::UISystem::Of(*world_);
  // Brings positions up to date, as cells may have moved since the last frame.
  ui->Layout();
  auto point = ui->ScreenPointOf(cell->object());
  if (!point) return false;
  engine::Object* hit = ui->HitTest(*point);
  bool inside = false;
  // The hit may be a child of the cell, such as its number picture, so the parents are searched
  // too. No hit at all skips the loop and gives false.
  for (engine::Object* p = hit; p; p = p->parent()) inside = inside || p == &cell->object();
  if (!inside) return false;
  ui->InjectPointer(*point, true, true);
  world_->Step();
  return true;
}

std::vector<Game::NCell*> NumberGame::Cells() {
  return board().AllCells();
}

std::vector<Game::NCell*> NumberGame::FreeCells() {
  std::vector<Game::NCell*> out;
  for (Game::NCell* c : Cells())
    if (c->canClick) out.push_back(c);
  return out;
}

// The key counts cells row by row: with 8 columns, row 1 and column 1 give 9. The column must be
// below the floor's Column, or the key would name a cell of the next row.
Game::NCell* NumberGame::At(int floor, int row, int column) {
  Game::Floor* f = board().Floors[static_cast<size_t>(floor)].Get();
  if (!f) return nullptr;
  auto it = f->NCellDics.find(row * f->Column + column);
  return it == f->NCellDics.end() ? nullptr : it->second.Get();
}

// Pass one number for each live cell. A list of another length still becomes the board's number
// list in full, and the shuffle refuses when that disagrees with the cells.
void NumberGame::SetNumbers(const std::vector<int>& numbers) {
  std::vector<Game::NCell*> cells = Cells();
  for (size_t i = 0; i < cells.size() && i < numbers.size(); ++i)
    cells[i]->RefreshCellValue(numbers[i], false);
  board().boardNums = numbers;
}

// Takes the first match in Cells() order without planning ahead: free numbers 4, 3, 6 play the
// first and the third. A shuffle is still running when this returns, so wait for the board before
// the next move.
bool NumberGame::PlayOnePair() {
  std::vector<Game::NCell*> free = FreeCells();
  for (size_t i = 0; i < free.size(); ++i)
    for (size_t j = i + 1; j < free.size(); ++j)
      if (Game::NumberRules::Match(free[i]->Number(), free[j]->Number()))
        return Tap(free[i]) && Tap(free[j]);
  return board().UsePropRefresh();
}

bool NumberGame::Shot(const std::string& file) {
  if (!drawing_ || !drawing_->renderer) return false;
  // One more frame, so that the draw list shows the latest state.
  world_->Step();
  const engine::render::DrawList& list = engine::ui::UISystem::Of(*world_)->drawList();
  drawing_->window->Clear({0, 0, 0, 1});
  drawing_->renderer->Draw(list);
  auto shot = drawing_->window->ReadPixels();
  return shot && engine::sdl::SavePng(*shot, file);
}

}  // namespace minigametest
