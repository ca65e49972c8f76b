// Owns SDL as a whole for a program's run: its destructor shuts every SDL subsystem down.
// Make it before, and let it go after, every other SDL object.
#pragma once

namespace engine::sdl {

class SdlSystem {
 public:
  SdlSystem();
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
};

}  // namespace engine::sdl
