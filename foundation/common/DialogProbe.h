// The timer's question to the page stack: is a dialog open over the current page? The page
// stack plugs its answer in at start-up (UI::Timer::SetDialogProbe); until then the answer is
// no, so calls waiting for a moment without dialogs run.
#pragma once

#include <functional>

namespace UI {

using DialogProbe = std::function<bool()>;

}  // namespace UI
