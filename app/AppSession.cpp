// Setting up and stepping one run of the game.
#include "app/AppSession.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "app/MenuPlay.h"
#include "app/NumberPlay.h"
#include "app/RegisterModules.h"
#include "app/ScenePlay.h"
#include "app/TestPage.h"
#include "app/TestPageController.h"
#include "backend/gamecenter/QGameCenter.h"
#include "client/Client.h"
#include "client/desktop/DesktopDevice.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/devgui/DevGui.h"
#include "engine/template/SceneLoader.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ResourceSources.h"
#include "minigame/NumberTestRoot.h"
#include "screens/BuiltinDataCheck.h"
#include "screens/FocusSwitch.h"
#include "screens/ModMenu.h"

namespace app {
namespace {

const engine::render::Color kClear{0, 0, 0, 1};

}  // namespace

std::unique_ptr<AppSession> AppSession::Start(const AppOptions& options, int& exitCode) {
  std::unique_ptr<AppSession> s(new AppSession());
  exitCode = s->Open(options);
  if (exitCode != 0) return nullptr;
  return s;
}

AppSession::~AppSession() = default;

int AppSession::Open(const AppOptions& o) {
  sdl_ = std::make_unique<engine::sdl::SdlSystem>();
  const std::string resources = ResourcesDir();
  const std::string streaming = o.streamingAssets;

  if (!o.script.empty()) {
    std::string error;
    script_ = engine::input::ScriptedInput::Load(o.script, &error);
    if (!script_) {
      std::cerr << "tristack: bad input script: " << error << "\n";
      return 2;
    }
  }

  engine::sdl::BackendOptions bo;
  bo.window.width = o.width;
  bo.window.height = o.height;
  bo.window.headless = o.headless;
  bo.pictures = [resources, streaming](std::string_view path) {
    return FindGameFile(path, engine::ResourceKind::Picture, {".png"}, {streaming, resources});
  };
  backend_ = engine::sdl::SdlBackend::Create(bo);
  if (!backend_) {
    std::cerr << "tristack: cannot start the renderer (see the log above)\n";
    return 1;
  }

  sound_ = std::make_unique<engine::audio::SoundService>(backend_->audio(), [resources, streaming](
                                                                                std::string_view
                                                                                    p) {
    return FindGameFile(p, engine::ResourceKind::Sound, {".ogg", ".wav"}, {streaming, resources});
  });
  inputScope_ = std::make_unique<engine::input::Input::Scope>(input_);

  const engine::render::Size startSize = backend_->OutputSize();
  RegisterModules();
  world_ = std::make_unique<engine::World>(
      engine::WorldOptions{.seed = o.seed,
                           .screenWidth = static_cast<int>(startSize.width),
                           .screenHeight = static_cast<int>(startSize.height),
                           .resourcesDir = resources,
                           .dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir,
                           .streamingAssetsDir = streaming});
  engine::World& world = *world_;
  // Scenes and page templates come through the resource chain: the current language, then
  // English, then the plain path, a downloaded bundle before each built-in file.
  engine::InstallTemplateScenes(world);
  QPlugin::Localization::InstallResourceSources(world);

  // The backends plug into the World's frame: input first, drawing in the Draw phase.
  inputHook_ = world.AddFrameHook(engine::FramePhase::Input, [this] {
    input_.BeginFrame();
    events_ = backend_->PollInput(input_);
    if (script_) script_->Apply(frame_, input_);
    const engine::render::Size size = backend_->OutputSize();
    input_.SetScreenSize(size);
    world_->screen().SetSize(static_cast<int>(size.width), static_cast<int>(size.height));
    if (events_.focusLost) world_->SetFocused(false);
    if (events_.focusGained) world_->SetFocused(true);
    if (events_.minimized) world_->SetPaused(true);
    if (events_.restored) world_->SetPaused(false);
    if (events_.quit) world_->Quit();
  });
  // The UI model after the input hook above: it routes this frame's taps and keys, lays out
  // and draws the page template; the backend presents what it drew.
  ui_ = &engine::ui::UISystem::Install(
      world,
      {.textures = &backend_->textures(),
       .measurer = &backend_->text(),
       .input = &input_,
       .readAtlas = [resources, streaming](std::string_view p) -> std::optional<std::string> {
         auto file =
             FindGameFile(p, engine::ResourceKind::Atlas, {".atlas.json"}, {streaming, resources});
         if (!file) return std::nullopt;
         std::ifstream in(*file, std::ios::binary);
         return std::string(std::istreambuf_iterator<char>(in), {});
       }});
  ui_->SetPresenter([this](const engine::render::DrawList& drawn) {
    backend_->Render(drawn, kClear);
    // The developer overlay, in developer scenes only, goes over the frame.
    if (const auto* gui = engine::devgui::DevGui::Of(*world_))
      if (const ImDrawData* overlay = gui->DrawData()) backend_->DrawOverlay(*overlay);
  });
  // The desktop device stands for the Android side; the client host starts its eight modules
  // on it as the game does on a phone (the device goes before the World, after the frames).
  device_ = std::make_unique<GameClient::DesktopDevice>(world);
  // The game starts at the "Menu" scene, whose root starts the client host and the services;
  // the engine test page and the game test scene stay as developer scenes.
  const std::string scene = o.scene.empty() ? std::string(kMenuScene) : o.scene;
  const bool testPage = scene == kTestPageScene;
  if (!testPage) {
    // The game's built-in tables and pictures are trusted: a broken one stops the start here,
    // named, rather than aborting later or playing on with blank tiles.
    const std::vector<std::string> broken = BuiltinDataCheck::Run(world);
    for (const std::string& problem : broken) {
      engine::LogError("[App] " + problem);
      std::cerr << "tristack: " << problem << "\n";
    }
    if (!broken.empty()) return 2;
  }
  // Before the first page is built, so that its items register as they are enabled.
  if (o.focus) UI::EnableFocusNavigation();
  if (scene == kMenuScene) {
    if (!o.hotUpdate.empty()) {
      QPlugin::QGameCenter::QGameCenter::SetBaseURL(o.hotUpdate);
      UI::ModMenu::updateEnabled = true;
    }
    menu_ = std::make_unique<MenuPlay>(world, sound_.get());
    if (!world.LoadScene(scene)) {
      std::cerr << "tristack: cannot load the scene \"" << scene << "\" (see the log above)\n";
      return 2;
    }
    return 0;
  }
  // The number-pair scene's root starts the client host and the services itself, as the
  // menu's does.
  if (scene == Game::kNumberTestScene) {
    numbers_ = NumberPlay::Start(world, sound_.get(), o.level);
    if (!numbers_) {
      std::cerr << "tristack: cannot play scene \"" << scene << "\" (see the log above)\n";
      return 2;
    }
    return 0;
  }
  // A developer scene is loaded as it stands, without the client host: its components do
  // what they show.
  if (IsDeveloperScene(scene)) {
    engine::devgui::DevGui::Install(world);
    if (!world.LoadScene(scene)) {
      std::cerr << "tristack: cannot load the scene \"" << scene << "\" (see the log above)\n";
      return 2;
    }
    return 0;
  }
  GameClient::Client::Create()->Init([] { engine::LogInfo("[App] client host started"); });
  // A game scene replaces the test page; it is torn down before the World.
  if (!testPage) {
    play_ = ScenePlay::Start(world, sound_.get(), scene, o.level);
    if (!play_) {
      std::cerr << "tristack: cannot play scene \"" << scene << "\" at level " << o.level
                << " (see the log above)\n";
      return 2;
    }
    return 0;
  }
  // The test page's pictures are drawn by code (its template uses them too); only the
  // developer scene needs them.
  page_ = std::make_unique<TestPage>(backend_->textures(), sound_.get());
  engine::Object* pageRoot = engine::TemplateLibrary::Of(world).Instantiate("UI/TestPage");
  controller_ = pageRoot ? pageRoot->AddComponent<TestPageController>() : nullptr;
  if (controller_ && !controller_->Attach()) controller_ = nullptr;
  if (controller_) controller_->SetSound(sound_.get());
  // Without the template (a broken resources folder) the page drawn by code stands in.
  if (!controller_) {
    engine::LogError("[App] no test page template \"UI/TestPage\": drawing the built-in page");
    ui_->SetPresenter(nullptr);
    updateHook_ = world.AddFrameHook(engine::FramePhase::Update,
                                     [this] { page_->Update(input_, backend_->OutputSize()); });
    drawHook_ = world.AddFrameHook(engine::FramePhase::Draw, [this] {
      list_.Clear();
      page_->Build(list_, backend_->OutputSize());
      backend_->Render(list_, kClear);
    });
  }
  return 0;
}

void AppSession::RunFrame(double dt) {
  world_->RunFrame(dt);
}

void AppSession::EndFrame() {
  backend_->Present();
  backend_->EndFrame();
  ++frame_;
}

bool AppSession::QuitRequested() const {
  return world_->application().quitRequested;
}

void AppSession::EndGame() {
  inputHook_ = {};
  updateHook_ = {};
  drawHook_ = {};
  controller_ = nullptr;
  play_.reset();
  menu_.reset();
  numbers_.reset();
  device_.reset();
  ui_ = nullptr;
  world_.reset();
}

int AppSession::clicks() const {
  return controller_ ? controller_->clicks() : page_ ? page_->clicks() : 0;
}

}  // namespace app
