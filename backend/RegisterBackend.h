// The backend module's component types, registered once at start-up.
#pragma once

void RegisterBackend();
