// The client event bus: listeners per event id, called in registration order with the event
// and its arguments. The host plugs it into the game's events (UI::GameEvent::UseBus) when it
// adds its modules and unplugs it when it is destroyed.
#pragma once

#include <map>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"

namespace GameClient {

class EventModule : public BaseModule, public UI::GameEventBus {
 public:
  void Init(std::function<void()> cb) override { cb(); }
  const char* Name() const override { return "EventModule"; }

  // Appends the listener (one registered twice is called twice); answers its handle (> 0).
  int Register(const ClientEvent& evt, ClientEventListener listener) override;
  // Removes the listener of that handle; unknown handles and events are ignored.
  void Remove(const ClientEvent& evt, int handle) override;
  void RemoveAll(const ClientEvent& evt) override;
  void RemoveAll();
  // Calls the listeners in registration order. One removed during the trigger is not called
  // after its removal; one added is called from the next trigger. A listener that throws is
  // logged, and the listeners after it are not called for this trigger.
  void Trigger(const ClientEvent& evt, const ClientEventArgs& args) override;

  size_t ListenerCount(const ClientEvent& evt) const;

 private:
  struct Entry {
    int handle;
    ClientEventListener listener;
  };
  std::map<int, std::vector<Entry>> evtMap;
  int nextHandle_ = 1;
};

}  // namespace GameClient
