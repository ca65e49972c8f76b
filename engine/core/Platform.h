// What the game asks of the platform it runs on: which platform it is, the application's
// package identifier and the device's unique identifier. One record per World (an extension),
// filled with the desktop's answers; a test or a port sets the fields it needs.
#pragma once

#include <string>

namespace engine {

class World;

enum class RuntimePlatform { Desktop, Android };

class Platform {
 public:
  Platform();

  // The World's record (made on first use).
  static Platform& Of(World& world);

  bool IsAndroid() const { return platform == RuntimePlatform::Android; }

  RuntimePlatform platform = RuntimePlatform::Desktop;
  // The application's package identifier ("com.tristack.game").
  std::string identifier;
  // A text that stays the same for this device across runs. On the desktop it is derived from
  // the machine id (never the id itself); without one it is a random id for this run.
  std::string deviceUniqueIdentifier;
};

}  // namespace engine
