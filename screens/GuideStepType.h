// The tutorial's targets: the three prop buttons of the in-game page (the game core's type).
#pragma once

#include "game/GuideStepType.h"
