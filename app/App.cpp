// The frame loop of the executable.
#include "app/App.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "app/MenuPlay.h"
#include "app/ScenePlay.h"
#include "screens/MainBoard.h"
#include "app/TestPage.h"
#include "app/TestPageController.h"
#include "client/Client.h"
#include "client/desktop/DesktopDevice.h"
#include "engine/audio/SoundService.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/template/SceneLoader.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/UISystem.h"
#include "foundation/resources/ResManager.h"
#include "app/FramePacer.h"
#include "app/RegisterModules.h"
#include "foundation/localization/ResourceSources.h"
#include "game/BuiltinDataCheck.h"

namespace app {
namespace {

constexpr int kHeadlessDefaultFrames = 60;
constexpr double kHeadlessDefaultStep = 1.0 / 60;
constexpr double kMaxFrameSeconds = 0.1;  // a stall doesn't become a jump

std::string ResourcesDir() {
  if (const char* env = std::getenv("TRISTACK_RESOURCES"); env && *env) return env;
  std::error_code ec;
  auto dir = std::filesystem::weakly_canonical(TRISTACK_RESOURCES_DIR, ec);
  return ec ? std::string(TRISTACK_RESOURCES_DIR) : dir.string();
}

// Seconds with three decimals, written the same whatever the process locale.
std::string SecondsText(double seconds) {
  char buffer[64];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
  return res.ec == std::errc() ? std::string(buffer, res.ptr) : std::string("?");
}

}  // namespace

std::optional<std::string> FindResource(std::string_view logicalPath,
                                        std::initializer_list<std::string_view> extensions,
                                        std::initializer_list<std::string_view> folders) {
  namespace fs = std::filesystem;
  if (!engine::IsSafeResourcePath(logicalPath)) return std::nullopt;
  for (std::string_view folder : folders) {
    if (folder.empty()) continue;
    for (std::string_view ext : extensions) {
      fs::path p = fs::path(folder) / (std::string(logicalPath) + std::string(ext));
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindGameFile(std::string_view logicalPath, engine::ResourceKind kind,
                                        std::initializer_list<std::string_view> extensions,
                                        std::initializer_list<std::string_view> folders) {
  if (auto* res = QPlugin::Update::ResManager::Existing())
    if (auto file = res->DownloadedAssetFile(logicalPath, kind)) return file;
  return FindResource(logicalPath, extensions, folders);
}

int RunApp(const AppOptions& o) {
  engine::sdl::SdlSystem sdl;  // SDL_Quit when the run ends, after everything below is gone
  const std::string resources = ResourcesDir();
  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  const std::string streaming = o.streamingAssets;

  std::optional<engine::input::ScriptedInput> script;
  if (!o.script.empty()) {
    std::string error;
    script = engine::input::ScriptedInput::Load(o.script, &error);
    if (!script) {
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
  auto backend = engine::sdl::SdlBackend::Create(bo);
  if (!backend) {
    std::cerr << "tristack: cannot start the renderer (see the log above)\n";
    return 1;
  }
  const bool headless = backend->headless();
  std::optional<int> frames = o.frames;
  std::string screenshot = o.screenshot;
  if (headless) {
    if (!frames) frames = kHeadlessDefaultFrames;
    if (screenshot.empty())
      screenshot = (std::filesystem::path(dataDir) / "screenshot.png").string();
    std::cout << "tristack: " << (backend->FellBackToHeadless() ? "no display found, " : "")
              << "running headless for " << *frames << " frames; the last one goes to "
              << screenshot << std::endl;
  }
  if (!screenshot.empty()) {
    std::error_code ec;
    auto parent = std::filesystem::path(screenshot).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  engine::LogInfo("[App] data folder " + dataDir + ", resources " + resources +
                  (o.seedGiven ? ", seed " + std::to_string(o.seed) : ""));

  engine::audio::SoundService sound(backend->audio(), [resources, streaming](std::string_view p) {
    return FindGameFile(p, engine::ResourceKind::Sound, {".ogg", ".wav"}, {streaming, resources});
  });
  TestPage page(backend->textures(), &sound);
  engine::input::InputState input;
  engine::input::Input::Scope inputScope(input);
  engine::render::DrawList list;
  const engine::render::Color clear{0, 0, 0, 1};

  const engine::render::Size startSize = backend->OutputSize();
  RegisterModules();
  engine::World world({.seed = o.seed,
                       .screenWidth = static_cast<int>(startSize.width),
                       .screenHeight = static_cast<int>(startSize.height),
                       .resourcesDir = resources,
                       .dataDir = dataDir,
                       .streamingAssetsDir = streaming});
  // Scenes and page templates come through the resource chain: the current language, then
  // English, then the plain path, a downloaded bundle before each built-in file.
  engine::InstallTemplateScenes(world);
  QPlugin::Localization::InstallResourceSources(world);

  // The backends plug into the World's frame: input first, drawing in the Draw phase.
  int frame = 0;
  engine::sdl::PollResult events;
  engine::Subscription inputHook = world.AddFrameHook(engine::FramePhase::Input, [&] {
    input.BeginFrame();
    events = backend->PollInput(input);
    if (script) script->Apply(frame, input);
    const engine::render::Size size = backend->OutputSize();
    input.SetScreenSize(size);
    world.screen().SetSize(static_cast<int>(size.width), static_cast<int>(size.height));
    if (events.focusLost) world.SetFocused(false);
    if (events.focusGained) world.SetFocused(true);
    if (events.minimized) world.SetPaused(true);
    if (events.restored) world.SetPaused(false);
    if (events.quit) world.Quit();
  });
  // The UI model after the input hook above: it routes this frame's taps and keys, lays out
  // and draws the page template; the backend presents what it drew.
  engine::ui::UISystem& ui = engine::ui::UISystem::Install(
      world,
      {.textures = &backend->textures(),
       .measurer = &backend->text(),
       .input = &input,
       .readAtlas = [resources, streaming](std::string_view p) -> std::optional<std::string> {
         auto file = FindGameFile(p, engine::ResourceKind::Atlas, {".atlas.json"}, {streaming, resources});
         if (!file) return std::nullopt;
         std::ifstream in(*file, std::ios::binary);
         return std::string(std::istreambuf_iterator<char>(in), {});
       }});
  ui.SetPresenter([&](const engine::render::DrawList& drawn) { backend->Render(drawn, clear); });
  // The desktop device stands for the Android side; the client host starts its eight modules
  // on it as the game does on a phone (the device goes before the World, after the frames).
  GameClient::DesktopDevice device(world);
  // The game starts at the "Menu" scene, whose root starts the client host and the services;
  // the engine test page and the game test scene stay as developer scenes.
  const std::string scene = o.scene.empty() ? std::string(kMenuScene) : o.scene;
  const bool menu = scene == kMenuScene;
  const bool testPage = scene == kTestPageScene;
  std::optional<MenuPlay> menuPlay;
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
  if (menu) {
    menuPlay.emplace(world, &sound);
    if (!world.LoadScene(scene)) {
      std::cerr << "tristack: cannot load the scene \"" << scene << "\" (see the log above)\n";
      return 2;
    }
  } else {
    GameClient::Client::Create()->Init([] { engine::LogInfo("[App] client host started"); });
  }
  // A game scene replaces the test page; it is torn down before the World.
  std::unique_ptr<ScenePlay> play;
  if (!menu && !testPage) {
    play = ScenePlay::Start(world, &sound, scene, o.level);
    if (!play) {
      std::cerr << "tristack: cannot play scene \"" << scene << "\" at level " << o.level
                << " (see the log above)\n";
      return 2;
    }
  }
  engine::Object* pageRoot =
      testPage ? engine::TemplateLibrary::Of(world).Instantiate("UI/TestPage") : nullptr;
  TestPageController* controller =
      pageRoot ? pageRoot->AddComponent<TestPageController>() : nullptr;
  if (controller && !controller->Attach()) controller = nullptr;
  if (controller) controller->SetSound(&sound);
  // Without the template (a broken resources folder) the page drawn by code stands in.
  engine::Subscription updateHook, drawHook;
  if (!controller && testPage) {
    engine::LogError("[App] no test page template \"UI/TestPage\": drawing the built-in page");
    ui.SetPresenter(nullptr);
    updateHook = world.AddFrameHook(engine::FramePhase::Update,
                                    [&] { page.Update(input, backend->OutputSize()); });
    drawHook = world.AddFrameHook(engine::FramePhase::Draw, [&] {
      list.Clear();
      page.Build(list, backend->OutputSize());
      backend->Render(list, clear);
    });
  }

  const std::optional<double> step = o.fixedStep ? o.fixedStep
                                     : headless  ? std::optional<double>(kHeadlessDefaultStep)
                                                 : std::nullopt;
  auto last = std::chrono::steady_clock::now();
  FramePacer pacer;
  bool screenshotOk = true;
  for (;; ++frame) {
    auto now = std::chrono::steady_clock::now();
    double dt = step
                    ? *step
                    : std::min(kMaxFrameSeconds, std::chrono::duration<double>(now - last).count());
    last = now;
    world.RunFrame(dt);

    const bool lastFrame = world.application().quitRequested || (frames && frame + 1 >= *frames) ||
                           (o.untilMainBoard && UI::MainBoard::Ins());
    if (lastFrame && !screenshot.empty()) {
      screenshotOk = backend->Screenshot(screenshot);
      if (screenshotOk) engine::LogInfo("[App] screenshot written to " + screenshot);
    }
    backend->Present();
    backend->EndFrame();
    if (lastFrame) break;
    if (auto awake = pacer.KeepAwakeChange(world.application())) backend->KeepScreenAwake(*awake);
    if (!headless) {
      // Presenting need not wait for the display: keep to the application's frame rate (60
      // unless game code asks for another; fewer frames save a phone's battery).
      const double spent =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      const double wait = FramePacer::WaitSeconds(world.application(), spent);
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  if (!world.application().quitRequested) world.Quit();
  if (menuPlay) {
    menuPlay->LogSummary();
  } else if (play) {
    play->LogSummary();
    engine::LogInfo("[App] " + SecondsText(world.time().time) + " s of game time");
  } else {
    const int clicks = controller ? controller->clicks() : page.clicks();
    engine::LogInfo("[App] " + std::to_string(clicks) + " clicks, " +
                    SecondsText(world.time().time) + " s of game time");
  }
  return screenshotOk ? 0 : 1;
}

}  // namespace app
