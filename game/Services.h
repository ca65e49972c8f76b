// The service registry: the game's six data services, created and loaded once in the order
// Ad, Today, Levels, Common, Sign, Spin, and saved (the savable ones, in that order) when the
// application pauses or quits and once, 60 s of game time after the registry was made.
//
// The levels and common services live in this layer. The others belong to higher layers
// (screens, client), which plug a factory in at start-up with UseFactory; a slot without a
// factory stays empty, so the registry works before those layers exist. The registry is made
// at the first use of any of its calls; a component on the persistent object "Services[auto]"
// receives the pause and quit notices of the current World.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/CommonService.h"
#include "game/IService.h"
#include "game/LevelsService.h"

namespace UI {

enum class ServiceSlot { Ad, Today, Levels, Common, Sign, Spin };

class Services : public engine::Component {
 public:
  using Factory = std::function<std::unique_ptr<IOnlyLoadService>()>;

  // Makes sure the registry exists (its creation loads every service).
  static void LoadServices();
  // Save() on every savable service, in creation order.
  static void SaveServices();

  static LevelsService& Levels();
  static CommonService& Common();
  // A service of a higher layer, or nullptr when its slot has no factory or another type.
  template <typename T>
  static T* Get(ServiceSlot slot) {
    return dynamic_cast<T*>(Service(slot));
  }
  static IOnlyLoadService* Service(ServiceSlot slot);
  // The savable services in creation order.
  static const std::vector<IService*>& ServiceList();

  // How a higher layer's slot is filled (Ad, Today, Sign, Spin); used at the next creation.
  // An empty factory clears the slot.
  static void UseFactory(ServiceSlot slot, Factory factory);
  // Forgets the services and destroys the registry's object (a new World starts afresh; the
  // factories stay).
  static void Reset();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace UI
