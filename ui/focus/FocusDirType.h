// The four directions an arrow key moves the focus in.
#pragma once

namespace QPlugin::Focus {

enum class FocusDirType : int { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace QPlugin::Focus
