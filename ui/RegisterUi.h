// The ui module's component types, registered in one call made at start-up (and in tests'
// set-up) before any template names them.
#pragma once

namespace QUI {

void RegisterUi();

}  // namespace QUI
