// The tutorial's targets: the three prop buttons of the in-game page.
#pragma once

enum class GuideStepType { Revert = 0, Tips = 1, Refresh = 2 };
