// Whether the enciphered settings have a store to work on (the engine's, or one bound by a tool
// or test). Without one the game runs from defaults and saves nothing, instead of failing.
#pragma once

#include <stdexcept>

#include "foundation/security/PlayerPrefsAES.h"

inline bool PrefsAvailable() {
  try {
    QPlugin::Security::PlayerPrefsAES::Store();
    return true;
  } catch (const std::logic_error&) {
    return false;
  }
}
