// The engine's I/O parts wired into a World's frame: the settings store, resources by logical
// path, asset bundles and web requests, over the World's folders.
//   - main-thread-queue phase: web requests are polled (their callbacks run here), pending
//     asynchronous resource and bundle loads complete;
//   - end-of-frame phase: the settings store writes when it changed (throttled);
//   - pause, focus loss and quit: the settings store writes at once (after the components
//     were told, so what they set on pause is in the file).
// Running requests and pending loads count as finite work for the test harness.
#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/io/AssetBundles.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/WebRequests.h"

namespace engine {

class World;

class EngineIo {
 public:
  EngineIo(World& world, Folders folders);
  explicit EngineIo(World& world);  // the World's folders (WorldOptions), defaults for the rest
  ~EngineIo();
  EngineIo(const EngineIo&) = delete;
  EngineIo& operator=(const EngineIo&) = delete;

  // The World's (made on first use).
  static EngineIo& Of(World& world);

  const Folders& folders() const { return folders_; }
  SettingsStore& settings() { return settings_; }
  Resources& resources() { return resources_; }
  AssetBundles& bundles() { return bundles_; }
  WebRequests& web() { return web_; }

 private:
  World& world_;
  Folders folders_;
  SettingsStore settings_;
  Resources resources_;
  AssetBundles bundles_;
  WebRequests web_;
  Subscription queueHook_, endOfFrameHook_, appListener_, pendingWork_;
};

}  // namespace engine
