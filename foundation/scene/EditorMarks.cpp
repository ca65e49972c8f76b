// Registrations of the marker components.
#include "foundation/scene/EditorMarks.h"

#include "engine/template/ComponentRegistry.h"

ShowGizmosIcon::~ShowGizmosIcon() = default;
TeskUtility::CubeGizmos::~CubeGizmos() = default;
TeskUtility::SphereGizmos::~SphereGizmos() = default;

ENGINE_COMPONENT(ShowGizmosIcon, "ShowGizmosIcon");
// The registered text leaves out the namespace: TeskUtility::CubeGizmos goes in as "CubeGizmos",
// so the C++ name and the registered name differ.
ENGINE_COMPONENT(TeskUtility::CubeGizmos, "CubeGizmos");
ENGINE_COMPONENT(TeskUtility::SphereGizmos, "SphereGizmos");
