// The Android runtime as the game sees it: classes by name and new objects of a class (the
// boxed values and hash map of event reports). One runtime is in use at a time; the desktop
// device installs itself. Main thread only.
#pragma once

#include <string_view>

#include "client/bridge/JavaObject.h"

namespace GameClient::Bridge {

class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  // The class, or JavaError when there is none of that name.
  virtual JavaClassPtr FindClass(std::string_view name) = 0;
  virtual JavaObjectPtr NewObject(std::string_view className, const JavaArgs& args) = 0;

  // The runtime in use; JavaError when none is installed.
  static JavaRuntime& Current();
  static bool Installed();
  static void Use(JavaRuntime* runtime);
};

}  // namespace GameClient::Bridge
