// Small settings of the screens, read once on first use from the "MiscConfig" text resource
// (rows of {"Key", "Value"}): the coins a watched video pays and the lucky spins a day.
#pragma once

#include "engine/json/JToken.h"

namespace UI {

struct MiscConfig {
  struct Values {
    int adToCoin = 0;
    int spinCount = 0;
  };
  static int AdToCoin();
  static int SpinCount();
  static void Load();
  // The values of such rows; std::runtime_error when a row the game needs is missing.
  static Values Parse(const QPlugin::Data::Json::JTokenPtr& rows);
};

}  // namespace UI
