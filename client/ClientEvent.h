// The client event: an in-process event with a process-unique numeric id (1 for the first one
// made, in creation order). The game core declares the type, with the bus it travels through,
// because the named events of UI::EventManager live there; the host's event module is that
// bus. Registering, removing and triggering do nothing while no host exists.
//
// Register answers a handle; removing a listener is done with the handle its registration
// returned (C++ functions can't be compared, so the handle stands for the listener itself).
#pragma once

#include "game/GameEvents.h"

namespace GameClient {

using ClientEvent = UI::GameEvent;
using ClientEventArgs = UI::GameEventArgs;
using ClientEventListener = UI::GameEventListener;

}  // namespace GameClient
