// The game's start and its dialogs:
// - process start to the main board's first frame: the executable started headless at the
//   reference size on an empty data folder, until it reports the first frame that drew the
//   main board (--until-main-board; the screenshot and the exit after it are not counted),
//   beside starting /bin/true (a process start and nothing else);
// - a dialog opened over the main board: the frames from the Show call until the dialog is in
//   the drawn list (the frame after the call is "on time": 0 frames late), with the time of
//   that frame; beside copying one 1080 × 1920 screen buffer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/RegisterModules.h"
#include "client/Client.h"
#include "client/desktop/DesktopDevice.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ResourceSources.h"
#include "game/Services.h"
#include "screens/GetCoinDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"

extern char** environ;

namespace {

// Seconds from spawning `args` until its standard output holds `marker` (empty: until it
// exits); -1 when it failed or never printed it.
double RunProcess(const std::vector<std::string>& args, const std::string& marker = {}) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string seen;
  double at = marker.empty() ? 0 : -1;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
    seen.append(buf, static_cast<size_t>(n));
    if (at < 0 && seen.find(marker) != std::string::npos)
      at = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  if (marker.empty())
    at = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return at;
}

void BM_ProcessStartToMainBoard(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto dir =
      std::filesystem::temp_directory_path() / ("tristack-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    const double s =
        RunProcess({TRISTACK_APP, "--headless", "--size", "1080x1920", "--until-main-board",
                    "--data-dir", dir.string(), "--screenshot", (dir / "shot.png").string()},
                   "tristack: main board drawn");
    if (s < 0) {
      state.SkipWithError("the game did not reach its main board");
      break;
    }
    state.SetIterationTime(s);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToMainBoard)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_ProcessStartFloor(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(RunProcess({"/bin/true"}));
}
BENCHMARK(BM_ProcessStartFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// ---------------------------------------------------------------- a dialog over the board

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Menu {
  engine::render::NullTextureRegistry textures;
  engine::testing::World world{engine::testing::Options{.seed = 5}};
  engine::WorldTweens tweens{world};
  GameClient::DesktopDevice device{world};

  Menu() {
    RegisterModules();
    engine::ui::UISystemOptions ui;
    ui.textures = &textures;
    const std::string dir = world.resourcesDir();
    ui.readAtlas = [dir](std::string_view path) {
      return ReadFile(std::filesystem::path(dir) / (std::string(path) + ".atlas.json"));
    };
    engine::ui::UISystem::Install(world, ui);
    QPlugin::Localization::InstallResourceSources(world);
    UI::Services::Reset();
    world.LoadScene("Scenes/Menu");
    world.RunUntil([] { return UI::MainBoard::Ins() != nullptr; });
    world.Steps(10);
  }
};

bool DialogDrawn(Menu& m) {
  auto* dialog = m.world.FindObjectOfType<UI::GetCoinDialog>();
  return dialog && dialog->object().activeInHierarchy() &&
         engine::ui::UISystem::Of(m.world)->drawList().Size() > 0;
}

void BM_DialogOverTheBoard(benchmark::State& state) {
  static Menu* m = new Menu();
  int late = 0, worst = 0;
  const size_t before = engine::ui::UISystem::Of(m->world)->drawList().Size();
  size_t with = 0;
  for (auto _ : state) {
    UI::GetCoinDialog::Show();
    int frames = 0;
    do {
      m->world.Step();
      ++frames;
    } while (!DialogDrawn(*m) && frames < 10);
    with = engine::ui::UISystem::Of(m->world)->drawList().Size();
    late = frames - 1;
    worst = std::max(worst, late);
    state.PauseTiming();
    UI::ModMenu::BackOne();
    m->world.Step();
    state.ResumeTiming();
  }
  state.counters["frames_late_worst"] = worst;
  state.counters["draw_commands_added"] = static_cast<double>(with) - static_cast<double>(before);
}
BENCHMARK(BM_DialogOverTheBoard)->Unit(benchmark::kMicrosecond);

void BM_ScreenBufferCopyFloor(benchmark::State& state) {
  std::vector<uint8_t> a(1080 * 1920 * 4, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_ScreenBufferCopyFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
