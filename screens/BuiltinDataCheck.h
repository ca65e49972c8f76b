// The start-up check of the game's built-in resources. Built-in resources are trusted, so a
// broken one is a broken build: the executable runs this once before play and refuses to start
// on any problem, instead of aborting later, playing on with blank tiles or showing a black
// screen. It checks:
// - the tables, each read as the game reads it: the level table "Data", the level count
//   "Levels", the prices and piggy bank "PigConfig", the wheel "SpinData", the week of sign-in
//   "SignData", the gift "GiftData", the skins and themes "SkinUnlock" and "MiscConfig";
// - every other JSON text the resources folder holds (its language folders too) parses;
// - every page template ("*.tmpl.json") prepares as the pages use it;
// - every picture set ("*.atlas.json") has its sprites and a picture; the pictures this start
//   shows (the saved tile skin "Atlas/SquareSprite_{n}", "Atlas/GameUI" and the saved
//   background "Theme/i_skin_{n}") are read whole.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

class BuiltinDataCheck {
 public:
  // One clear line per broken resource, each naming its file; empty when all is well. Needs
  // the World's UI system for the pictures (without it they are not checked).
  static std::vector<std::string> Run(engine::World& world);
};
