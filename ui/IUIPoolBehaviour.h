// What a component on the root object of a pooled instance hears from the page pool.
#pragma once

namespace QUI {

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;
  // Taken from the pool and activated.
  virtual void OnUISpawned() = 0;
  // Handed back to the pool (then parked or destroyed).
  virtual void OnUIDespawn() = 0;
};

}  // namespace QUI
