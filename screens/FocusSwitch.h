// The host's switch for focus navigation, for start-up code above the pages (the executable):
// turns the focus manager on so that the pages built from now on are driven by keys.
#pragma once

namespace UI {

void EnableFocusNavigation();

}  // namespace UI
