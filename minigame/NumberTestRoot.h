// The root of the developer scene "Scenes/NumberTest", which plays the number-pair puzzle on
// its own: the page stack the level-end and help dialogs open on (a menu root that starts the
// language, the texts and the services but shows no main board), then the board's level.
// The executable's --scene option and the tests load the scene; no screen of the game does.
#pragma once

#include "engine/core/Ref.h"
#include "screens/ModMenu.h"

namespace Game {

class Board;

inline constexpr const char* kNumberTestScene = "Scenes/NumberTest";

class NumberTestRoot : public UI::ModMenu {
 public:
  // The level started once the services are loaded; set before the scene's first frame.
  int level = 1;
  engine::Ref<Board> board;

  // The canvas is seen through the scene's main camera (so the pair line, a renderer of the
  // world, can draw above the cells).
  void Awake() override;
  void Start() override;
  void Update() override;
  // The services are loaded and the level was asked to start (false: it could not be built).
  bool started() const { return started_; }
  bool failed() const { return failed_; }

 private:
  void Ready();
  bool waitingForHost_ = false;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace Game
