// A marker component without behaviour.
#pragma once

#include "engine/core/Component.h"

class SampleAnimation : public engine::Component {};
