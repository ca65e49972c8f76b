// The executable started headless as a player's launcher would, to its first frame and out:
// the time to the first frame drawn, the time from the last frame to the process's end, and
// the peak resident memory. The floors: a process that does nothing, and the executable
// printing its usage (loading its libraries, no work).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double firstFrameMs = -1;  // start → the first frame drawn
  double exitMs = -1;        // the last frame done → the process gone
  double totalMs = 0;
  double maxRssMb = 0;
  bool ok = false;
};

// Starts `args` with stdout and stderr on a pipe, timestamps the lines that mark the first
// frame and the start of the shutdown, and waits for the end.
Run Spawn(const std::vector<std::string>& args) {
  Run r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const Clock::time_point t0 = Clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return r;
  }
  FILE* in = fdopen(fds[0], "r");
  Clock::time_point stopping{};
  char line[4096];
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  while (in && std::fgets(line, sizeof line, in)) {
    std::string_view l(line);
    if (r.firstFrameMs < 0 && l.find("[App] first frame drawn") != l.npos)
      r.firstFrameMs = ms(Clock::now() - t0);
    if (l.find("[App] stopping") != l.npos) stopping = Clock::now();
  }
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  const Clock::time_point end = Clock::now();
  if (in) std::fclose(in);
  r.totalMs = ms(end - t0);
  if (stopping != Clock::time_point{}) r.exitMs = ms(end - stopping);
  r.maxRssMb = ru.ru_maxrss / 1024.0;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

std::vector<std::string> GameArgs(const std::string& dir, bool scene) {
  std::vector<std::string> a{TRISTACK_EXECUTABLE, "--headless", "--frames",     "1",
                             "--data-dir",        dir,          "--screenshot", dir + "/first.png"};
  if (scene) a.insert(a.end(), {"--scene", "Scenes/GameTest", "--level", "120"});
  return a;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, bool marks) {
  double first = 0, exit = 0, rss = 0, firstMin = 1e9, exitMin = 1e9;
  for (auto _ : state) {
    Run r = Spawn(args);
    if (!r.ok || (marks && (r.firstFrameMs < 0 || r.exitMs < 0))) {
      state.SkipWithError("the process failed or printed no frame marks");
      return;
    }
    state.SetIterationTime((marks ? r.firstFrameMs : r.totalMs) / 1000);
    first += r.firstFrameMs, exit += r.exitMs, rss = std::max(rss, r.maxRssMb);
    firstMin = std::min(firstMin, r.firstFrameMs), exitMin = std::min(exitMin, r.exitMs);
  }
  const double n = static_cast<double>(state.iterations());
  if (marks) {
    state.counters["first_frame_ms"] = first / n;
    state.counters["exit_ms"] = exit / n;
    // The best run: what the program costs when the machine is not busy elsewhere.
    state.counters["first_frame_min_ms"] = firstMin;
    state.counters["exit_min_ms"] = exitMin;
  }
  state.counters["max_rss_MB"] = rss;
}

std::string DataDir() {
  auto dir = std::filesystem::temp_directory_path() /
             ("tristack-startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

void BM_ProcessFloor(benchmark::State& state) {
  Measure(state, {"/bin/true"}, false);
}
BENCHMARK(BM_ProcessFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ExecutableUsage(benchmark::State& state) {
  Measure(state, {TRISTACK_EXECUTABLE, "--help"}, false);
}
BENCHMARK(BM_ExecutableUsage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DefaultPageFirstFrame(benchmark::State& state) {
  const std::string dir = DataDir();
  Measure(state, GameArgs(dir, false), true);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DefaultPageFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Level120FirstFrame(benchmark::State& state) {
  const std::string dir = DataDir();
  Measure(state, GameArgs(dir, true), true);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Level120FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
