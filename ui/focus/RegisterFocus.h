// The focus navigation's component types.
#pragma once

namespace QPlugin::Focus {

void RegisterFocus();

}  // namespace QPlugin::Focus
