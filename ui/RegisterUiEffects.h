// Registration of the UI effect components (show effects and tweens, screen fitting, widgets,
// motion, mesh reshaping, curtains, hole masks, the textured quad) with the template registry.
#pragma once

namespace QUI {

// Once at start-up (and in tests' set-up); calling it again does nothing more.
void RegisterUiEffects();

}  // namespace QUI
