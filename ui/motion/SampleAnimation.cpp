// The marker's registration.
#include "ui/motion/SampleAnimation.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(SampleAnimation, "SampleAnimation");
