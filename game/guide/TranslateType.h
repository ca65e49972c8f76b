// How the tutorial hole reaches a new target: at once, or moving over a given time.
#pragma once

enum class TranslateType { Direct = 0, Slow = 1 };
