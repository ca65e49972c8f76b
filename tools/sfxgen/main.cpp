// sfxgen: synthesises the game's sounds and writes them as 16-bit mono WAV files.
//
//   sfxgen [--out resources]
//
// Writes <out>/Audio/<name>.wav for every sound the game plays by path ("Audio/click" …) and
// the music loop "Audio/bgm". The same program writes the same bytes on every run; a test
// runs it and compares with the checked-in files.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sfxgen/Effects.h"

int main(int argc, char** argv) {
  std::string out = "resources";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::cerr << "usage: sfxgen [--out DIR]\n";
      return 2;
    }
  }
  const std::filesystem::path dir = std::filesystem::path(out) / "Audio";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "[sfxgen] cannot make " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  for (const sfxgen::Recipe& r : sfxgen::AllSounds()) {
    std::string error;
    if (!r.make().WriteWav((dir / (r.name + ".wav")).string(), error)) {
      std::cerr << "[sfxgen] " << error << "\n";
      return 1;
    }
  }
  return 0;
}
