// The focus root's description for templates.
#include "ui/focus/FocusRoot.h"

#include "engine/template/ComponentRegistry.h"

// Defined here, out of line, because the header only declares it.
QPlugin::Focus::FocusRoot::~FocusRoot() = default;

// Both fields are entered by name, so a template can set them; unset they stay 0.
ENGINE_COMPONENT(QPlugin::Focus::FocusRoot, "FocusRoot")
    .field("PriorityLevel", &QPlugin::Focus::FocusRoot::PriorityLevel)
    .field("RootLayer", &QPlugin::Focus::FocusRoot::RootLayer);
