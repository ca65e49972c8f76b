// The tools' shared start-up.
#include "tools/artkit/ToolSession.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace artkit {

// Each option takes the next argument as its value, whatever it looks like, and a repeated option
// keeps the last one. On failure, options read before the bad one stay set in `options`.
bool ParseToolOptions(int argc, char** argv, const std::vector<std::string>& extraNames,
                      ToolOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    if (arg == "--font")
      options.font = argv[++i];
    else if (arg == "--out")
      options.out = argv[++i];
    else if (std::find(extraNames.begin(), extraNames.end(), arg) != extraNames.end())
      options.extra[arg] = argv[++i];
    else
      return false;
  }
  return true;
}

ToolSession::~ToolSession() {
  if (!started_) return;
  IMG_Quit();
  SDL_Quit();
}

bool ToolSession::Start(std::string& error) {
  if (SDL_Init(0) != 0) {
    error = std::string("SDL_Init: ") + SDL_GetError();
    return false;
  }
  // Set only once SDL_Init has succeeded, so the destructor shuts down nothing after a failed
  // start.
  started_ = true;
  return true;
}

}  // namespace artkit
