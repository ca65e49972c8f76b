// Registrations of the marker components.
#include "foundation/scene/EditorMarks.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(ShowGizmosIcon, "ShowGizmosIcon");
ENGINE_COMPONENT(TeskUtility::CubeGizmos, "CubeGizmos");
ENGINE_COMPONENT(TeskUtility::SphereGizmos, "SphereGizmos");
