// The executable's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<int> frames;        // quit after this many frames
  bool untilMainBoard = false;      // quit after the first frame that drew the main board
  std::optional<double> fixedStep;  // seconds a frame, instead of the wall clock
  std::string screenshot;           // PNG of the last frame
  std::string dataDir;              // empty: the user's data directory
  std::string streamingAssets;      // extra resources folder searched first
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string script;  // input script
  int width = 540;     // window (or headless target) size
  int height = 960;
  std::string scene;  // game scene to play instead of the test page ("Scenes/GameTest")
  int level = 1;      // the scene's level, from 1
  // The hot update switched on against this game-centre origin (its update check and patch
  // downloads); off in the shipped game.
  std::string hotUpdate;
  // Focus navigation on: arrows, OK, back, menu and home drive the pages (off in the shipped
  // game, which is played by touch).
  bool focus = false;
  bool help = false;
  // Set by the executable, not the command line: once the game is torn down and saved, the
  // process ends at once, leaving the window, renderer and sound device to the system
  // (closing the sound device waits for its thread to drain two buffers, ~70 ms).
  bool exitWhenDone = false;
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // when options is none
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

// The data folder to use: the option, else $XDG_DATA_HOME/tristack, else
// ~/.local/share/tristack, else ./tristack-data.
std::string DefaultDataDir();

}  // namespace app
