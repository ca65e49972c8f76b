// Enters the number-pair puzzle's component types into the template registry.
#pragma once

void RegisterMinigame();
