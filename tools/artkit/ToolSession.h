// What every art tool's main() starts with: the shared command line ("--font FILE",
// "--out DIR" and the tool's own "--name VALUE" options) and SDL started for the run, shut
// down again (with SDL2_image) when the session ends.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace artkit {

struct ToolOptions {
  std::string font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  std::string out = "resources";
  std::map<std::string, std::string> extra;  // the tool's own options, by name ("--contact")
};

// False on an option not known or missing its value; the caller prints its usage.
bool ParseToolOptions(int argc, char** argv, const std::vector<std::string>& extraNames,
                      ToolOptions& options);

class ToolSession {
 public:
  ToolSession() = default;
  ~ToolSession();
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  // Starts SDL (no subsystems are needed to draw and save pictures); false with `error`.
  bool Start(std::string& error);

 private:
  bool started_ = false;
};

}  // namespace artkit
