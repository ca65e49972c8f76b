// Every module's component types, entered once at start-up: each module's Register… call
// enters what it uses from the modules below it first, so the top module's call is the program.
#include "app/RegisterModules.h"

#include "devtools/RegisterDevtools.h"
#include "minigame/RegisterMinigame.h"
#include "screens/RegisterScreens.h"

void RegisterModules() {
  RegisterScreens();
  RegisterMinigame();
  devtools::RegisterDevtools();
}
