// Registers the client module's component types with the engine (once, at start-up).
#pragma once

void RegisterClient();
