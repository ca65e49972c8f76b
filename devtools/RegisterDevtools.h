// The developer components' start-up: their types enter the template registry so that
// developer scenes can name them. The game's own start-up never calls it.
#pragma once

namespace devtools {

void RegisterDevtools();

}  // namespace devtools
