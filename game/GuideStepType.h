// The prop buttons a tutorial lesson can point at.
#pragma once

enum class GuideStepType { Revert = 0, Tips = 1, Refresh = 2 };
