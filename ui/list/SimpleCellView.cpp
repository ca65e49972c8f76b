/*
 * Enters the empty cell view in the registry under its name.
 */
#include "ui/list/SimpleCellView.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(SimpleCellView, "SimpleCellView");

SimpleCellView::~SimpleCellView() = default;
