// A World for the meta-game's services and pages: the resource lookup the game uses, the UI
// model, a page-stack root on a canvas, English texts, an event bus that delivers the client
// events, the screens' services in the registry, and a fixed time zone with a daylight-saving
// change (Central Europe) for calendar-day tests. Local(...) gives Unix seconds of a local
// wall-clock time in that zone.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/NullTextureRegistry.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "game/GameEvents.h"
#include "ui/UIMod.h"

namespace screenstest {

// Delivers every client event to its listeners and counts what was triggered.
class LocalBus : public UI::GameEventBus {
 public:
  int Register(const UI::GameEvent& evt, UI::GameEventListener listener) override;
  void Remove(const UI::GameEvent& evt, int listenerId) override;
  void RemoveAll(const UI::GameEvent& evt) override;
  void Trigger(const UI::GameEvent& evt, const UI::GameEventArgs& args) override;
  int Count(const std::string& name) const;

 private:
  std::map<int, std::map<int, UI::GameEventListener>> listeners_;
  std::map<std::string, int> fired_;
  int next_ = 1;
};

class MetaHarness {
 public:
  MetaHarness();
  ~MetaHarness();

  // Unix seconds of y-m-d h:mi:s in the harness's zone.
  static std::int64_t Local(int y, int m, int d, int h = 0, int mi = 0, int s = 0);
  // The first instance of the top group's page named `name`, or none.
  engine::Object* Top(const std::string& name) const;

  engine::render::NullTextureRegistry textures;
  engine::testing::World world{{.seed = 11}};
  engine::WorldTweens tweens{world};
  LocalBus bus;
  QUI::UIMod<>* root = nullptr;
  std::vector<std::string> stats;  // analytics events "Id {params}"

 private:
  std::string oldTz_;
  bool hadTz_ = false;
};

}  // namespace screenstest
