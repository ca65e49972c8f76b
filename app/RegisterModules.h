// Enters every module's component types into the template registry, lowest layer first.
// Called once at start-up, before the first scene or template is loaded.
#pragma once

void RegisterModules();
