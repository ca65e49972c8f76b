// The game's sounds by file name ("click" is Audio/click.wav), each made from a recipe of
// the synth's pieces: short, distinct effects and the calm music loop "bgm".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sfxgen/Wave.h"

namespace sfxgen {

struct Recipe {
  std::string name;
  std::function<Wave()> make;
};

// Every sound, in the order they are written.
std::vector<Recipe> AllSounds();

// The music loop (Music.cpp): seamless, so it can repeat forever.
Wave MakeMusic();

}  // namespace sfxgen
