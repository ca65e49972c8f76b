// SDL start and shutdown.
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>

namespace engine::sdl {

SdlSystem::SdlSystem() {
  SDL_SetMainReady();
}
SdlSystem::~SdlSystem() {
  SDL_Quit();
}

}  // namespace engine::sdl
