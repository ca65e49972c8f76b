// The service registry's part that the game core reaches now: the levels and common
// services, created and loaded together on first use.
#pragma once

#include "game/CommonService.h"
#include "game/LevelsService.h"

namespace UI {

// The registry's services that the game core reaches, created and loaded on first use (the
// levels service before the common service, which sizes its star table by it).
class Services {
 public:
  static LevelsService& Levels();
  static CommonService& Common();
  // Saves the savable services (the common service).
  static void SaveServices();
  // Forgets the services (tests start from a fresh registry).
  static void Reset();
};

}  // namespace UI
