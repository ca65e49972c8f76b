// The start-up check of the game's built-in data: the level table "Data", the level count
// table "Levels", the prices and piggy-bank table "PigConfig", and the pictures the start
// shows: the saved tile skin ("Atlas/SquareSprite_{n}"), the game's picture set
// "Atlas/GameUI" and the saved background ("Theme/i_skin_{n}"). Built-in resources are trusted, so
// a broken one is a broken build: the executable runs this once before play and refuses to start on
// any problem, instead of aborting later or playing on with blank tiles.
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
