// The ui module's start-up: its page-stack and tip component types enter the registry before
// any template names them, and the show effects are joined to the stack and the black layer
// (a dialog's slide-out closes its own group; page fade-ins use the black layer).
#pragma once

namespace QUI {

void RegisterUi();

}  // namespace QUI
