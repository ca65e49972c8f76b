// The frame loop of the executable.
#include "app/App.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/AppSession.h"
#include "app/FramePacer.h"
#include "app/MenuPlay.h"
#include "app/NumberPlay.h"
#include "app/ScenePlay.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/io/Resources.h"
#include "foundation/resources/ResManager.h"
#include "screens/MainBoard.h"

namespace app {
namespace {

constexpr int kHeadlessDefaultFrames = 60;
constexpr double kHeadlessDefaultStep = 1.0 / 60;
constexpr double kMaxFrameSeconds = 0.1;  // a stall doesn't become a jump

// Seconds with three decimals, written the same whatever the process locale.
std::string SecondsText(double seconds) {
  char buffer[64];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
  return res.ec == std::errc() ? std::string(buffer, res.ptr) : std::string("?");
}

}  // namespace

std::string ResourcesDir() {
  if (const char* env = std::getenv("TRISTACK_RESOURCES"); env && *env) return env;
  std::error_code ec;
  auto dir = std::filesystem::weakly_canonical(TRISTACK_RESOURCES_DIR, ec);
  return ec ? std::string(TRISTACK_RESOURCES_DIR) : dir.string();
}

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
  int exitCode = 0;
  std::unique_ptr<AppSession> session = AppSession::Start(o, exitCode);
  if (!session) return exitCode;
  engine::World& world = session->world();
  const bool headless = session->backend().headless();
  const std::string dataDir = world.dataDir();
  std::optional<int> frames = o.frames;
  std::string screenshot = o.screenshot;
  if (headless) {
    if (!frames) frames = kHeadlessDefaultFrames;
    if (screenshot.empty())
      screenshot = (std::filesystem::path(dataDir) / "screenshot.png").string();
    std::cout << "tristack: "
              << (session->backend().FellBackToHeadless() ? "no display found, " : "")
              << "running headless for " << *frames << " frames; the last one goes to "
              << screenshot << std::endl;
  }
  if (!screenshot.empty()) {
    std::error_code ec;
    auto parent = std::filesystem::path(screenshot).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  }
  engine::LogInfo("[App] data folder " + dataDir + ", resources " + ResourcesDir() +
                  (o.seedGiven ? ", seed " + std::to_string(o.seed) : ""));

  const std::optional<double> step = o.fixedStep ? o.fixedStep
                                     : headless  ? std::optional<double>(kHeadlessDefaultStep)
                                                 : std::nullopt;
  const double pacedStep = step ? *step : 0;
  auto last = std::chrono::steady_clock::now();
  FramePacer pacer;
  bool screenshotOk = true;
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    double dt = step
                    ? *step
                    : std::min(kMaxFrameSeconds, std::chrono::duration<double>(now - last).count());
    last = now;
    session->RunFrame(dt);
    if (session->frame() == 0) engine::LogInfo("[App] first frame drawn");

    const bool mainBoardDrawn = o.untilMainBoard && UI::MainBoard::Ins();
    if (mainBoardDrawn)
      std::cout << "tristack: main board drawn" << std::endl;  // benchmarks wait for it
    const bool lastFrame =
        session->QuitRequested() || (frames && session->frame() + 1 >= *frames) || mainBoardDrawn;
    if (lastFrame && !screenshot.empty()) {
      screenshotOk = session->backend().Screenshot(screenshot);
      if (screenshotOk) engine::LogInfo("[App] screenshot written to " + screenshot);
    }
    session->EndFrame();
    if (lastFrame) break;
    if (auto awake = pacer.KeepAwakeChange(world.application()))
      session->backend().KeepScreenAwake(*awake);
    if (headless && pacedStep > 0) {
      // A fixed-step frame stands for `step` seconds. Run as fast as the machine allows, 600
      // frames can pass before a loopback reply arrives, so a game that waits for the network
      // (the hot update's checks and downloads, any request with a time-out) would see ten
      // seconds go by without an answer. While transfers run, a frame waits for the network
      // up to its step of real time, so the frame clock never outruns it.
      const double spent =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      engine::EngineIo::Of(world).web().WaitForActivity(pacedStep - spent);
    }
    if (!headless) {
      // Presenting need not wait for the display: keep to the application's frame rate (60
      // unless game code asks for another; fewer frames save a phone's battery).
      const double spent =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      const double wait = FramePacer::WaitSeconds(world.application(), spent);
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  engine::LogInfo("[App] stopping");
  if (!session->QuitRequested()) world.Quit();
  if (MenuPlay* menu = session->menu()) {
    menu->LogSummary();
  } else if (NumberPlay* numbers = session->numbers()) {
    numbers->LogSummary();
    engine::LogInfo("[App] " + SecondsText(world.time().time) + " s of game time");
  } else if (ScenePlay* play = session->play()) {
    play->LogSummary();
    engine::LogInfo("[App] " + SecondsText(world.time().time) + " s of game time");
  } else {
    engine::LogInfo("[App] " + std::to_string(session->clicks()) + " clicks, " +
                    SecondsText(world.time().time) + " s of game time");
  }
  const int code = screenshotOk ? 0 : 1;
  if (o.exitWhenDone) {
    session->EndGame();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
  }
  return code;
}

}  // namespace app
