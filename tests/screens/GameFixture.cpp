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

namespace screenstest {

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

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
    if (drawing_->window) {
      SDL_Renderer* r = drawing_->window->renderer();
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
  UI::Services::Reset();
  if (!o.lang.empty()) QPlugin::Security::PlayerPrefsAES::SetString("lang", o.lang);
  if (o.signedToday && QPlugin::Security::PlayerPrefsAES::GetLong("LastSignTime", 0) == 0) {
    QPlugin::Security::PlayerPrefsAES::SetLong("LastSignTime", UI::TimeUtil::Timestamp());
    QPlugin::Security::PlayerPrefsAES::SetInt("SignedCount", 1);
  }
  world_->LoadScene("Scenes/Menu");
}

bool Game::Shot(const std::string& file) {
  if (!drawing_ || !drawing_->renderer) return false;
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
  auto* ui = engine::ui::UISystem::Of(*world_);
  ui->Layout();
  auto point = ui->ScreenPointOf(*o);
  if (!point) return false;
  engine::Object* hit = ui->HitTest(*point);
  bool inside = false;
  for (engine::Object* p = hit; p; p = p->parent()) inside = inside || p == o;
  if (!inside) return false;
  ui->InjectPointer(*point, true, true);
  world_->Step();
  return true;
}

bool Game::UntilLive(double capSeconds) {
  return world_->RunUntil([this] { return Data().isGameStart; }, capSeconds);
}

std::vector<SquareCell*> Game::FreeTiles() {
  std::vector<SquareCell*> out;
  for (auto& [key, ref] : Data().cells)
    if (SquareCell* c = ref.Get(); c && c->object().activeInHierarchy() && c->IsWhite())
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](SquareCell* a, SquareCell* b) {
    return std::tie(b->level, a->y, a->x) < std::tie(a->level, b->y, b->x);
  });
  return out;
}

int Game::Kind(const SquareCell* cell) {
  auto& skin = *Data().spritesInLevel;
  for (size_t i = 0; i < skin.size(); ++i)
    if (skin[i] == cell->Sprite()) return static_cast<int>(i);
  return -1;
}

std::vector<int> Game::BarKinds() {
  std::vector<int> out;
  UI::GameBoard* board = UI::GameBoard::Ins();
  if (!board || !board->cellController) return out;
  for (int i = 0; i < DataController::kSlots; ++i)
    if (SquareCell* c = board->cellController->SlotCell(i)) out.push_back(Kind(c));
  return out;
}

SquareCell* Game::Guided() {
  UI::GuideBoard* guide = UI::GuideBoard::Ins();
  engine::ui::RectTransform* target = guide ? guide->Target() : nullptr;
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
  int bestCount = 99;
  for (SquareCell* c : free)
    if (inBar[Kind(c)] < bestCount) bestCount = inBar[Kind(c)], best = c;
  return best;
}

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
      continue;
    }
    SquareCell* c = Guided();
    if (!c) c = (this->*choose)();
    if (!c) return true;
    engine::Object* hit = c->raycast ? &c->raycast->object() : &c->object();
    if (!TapObject(hit)) return false;
  }
  return true;
}

}  // namespace screenstest
