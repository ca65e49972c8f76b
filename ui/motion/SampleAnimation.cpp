// The marker's registration.
#include "ui/motion/SampleAnimation.h"

#include "engine/template/ComponentRegistry.h"

// Registers the type by name alone, with no fields or methods.
SampleAnimation::~SampleAnimation() = default;

ENGINE_COMPONENT(SampleAnimation, "SampleAnimation");
