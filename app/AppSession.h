// One run of the game in this process: SDL, the backend (window or headless target), the
// World with its UI system, and the test page or a played scene. The executable's frame loop
// drives it, and so do the benchmarks that measure a real frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/audio/SoundService.h"
#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlSystem.h"

namespace GameClient {
class DesktopDevice;
}

namespace engine {
class World;
namespace ui {
class UISystem;
}
}  // namespace engine

namespace app {

class MenuPlay;
class NumberPlay;
class ScenePlay;
class TestPage;
class TestPageController;

class AppSession {
 public:
  // Everything up to the first frame; none when it cannot start, with the process exit code
  // (1 the backend could not start, 2 bad input) in `exitCode`. Problems go to stderr.
  static std::unique_ptr<AppSession> Start(const AppOptions& options, int& exitCode);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // One frame of the World of `dt` seconds: input, update, layout, drawing into the target.
  void RunFrame(double dt);
  // Shows the frame drawn and lets the backend free what went unused.
  void EndFrame();
  // Index of the next frame to run.
  int frame() const { return frame_; }
  bool QuitRequested() const;

  engine::World& world() { return *world_; }
  engine::ui::UISystem& ui() { return *ui_; }
  engine::sdl::SdlBackend& backend() { return *backend_; }
  // The played scene, or none for the test page.
  ScenePlay* play() { return play_.get(); }
  // The game from its main menu (the default scene), or none.
  MenuPlay* menu() { return menu_.get(); }
  // The number-pair puzzle's developer scene, or none.
  NumberPlay* numbers() { return numbers_.get(); }
  // Clicks on the test page (0 with a scene).
  int clicks() const;
  // Tears the game down (the scene, its saves, the World), keeping the backend and SDL.
  void EndGame();

 private:
  AppSession() = default;
  int Open(const AppOptions& options);

  // In construction order; members go in reverse (the World and its scene before the
  // backend, SDL itself last).
  std::unique_ptr<engine::sdl::SdlSystem> sdl_;
  std::optional<engine::input::ScriptedInput> script_;
  std::unique_ptr<engine::sdl::SdlBackend> backend_;
  std::unique_ptr<engine::audio::SoundService> sound_;
  std::unique_ptr<TestPage> page_;
  engine::input::InputState input_;
  std::unique_ptr<engine::input::Input::Scope> inputScope_;
  engine::render::DrawList list_;
  std::unique_ptr<engine::World> world_;
  engine::ui::UISystem* ui_ = nullptr;
  std::unique_ptr<GameClient::DesktopDevice> device_;
  std::unique_ptr<ScenePlay> play_;
  std::unique_ptr<MenuPlay> menu_;
  std::unique_ptr<NumberPlay> numbers_;
  TestPageController* controller_ = nullptr;
  engine::Subscription inputHook_, updateHook_, drawHook_;
  engine::sdl::PollResult events_;
  int frame_ = 0;
};

}  // namespace app
