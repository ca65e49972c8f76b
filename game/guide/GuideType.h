// The shape of the tutorial hole.
#pragma once

enum class GuideType { Rect = 0, Circle = 1 };
