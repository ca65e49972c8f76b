// Wiring of the I/O parts into the frame.
#include "engine/io/EngineIo.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Starts from the defaults and replaces only what the World sets. A resources folder of "/r" also
// moves streaming assets to "/r/StreamingAssets"; an explicit streaming-assets folder is applied
// last, so it wins.
Folders FoldersOf(const World& world) {
  Folders f = Folders::Defaults();
  if (!world.dataDir().empty()) f.data = world.dataDir();
  if (!world.resourcesDir().empty()) {
    f.resources = world.resourcesDir();
    f.streamingAssets = f.resources / "StreamingAssets";
  }
  if (!world.streamingAssetsDir().empty()) f.streamingAssets = world.streamingAssetsDir();
  return f;
}
}  // namespace

EngineIo::EngineIo(World& world) : EngineIo(world, FoldersOf(world)) {}

EngineIo::EngineIo(World& world, Folders folders)
    : world_(world),
      folders_(std::move(folders)),
      settings_(SettingsStore::InFolder(folders_.data)),
      resources_(folders_.resources) {
  // The Subscription members are declared last in the class, so they are destroyed first, before
  // the parts these lambdas reach through `this`.
  queueHook_ = world.AddFrameHook(FramePhase::MainThreadQueue, [this] {
    web_.Poll();
    resources_.Tick();
    bundles_.Tick();
  });
  endOfFrameHook_ = world.AddFrameHook(
      FramePhase::EndOfFrame, [this] { settings_.EndOfFrame(world_.time().unscaledTime); });
  // Only the start of a pause and the loss of focus save; the opposite values do nothing here.
  appListener_ = world.AddAppListener([this](AppEvent e, bool value) {
    if (e == AppEvent::Pause && value) settings_.OnPause();
    if (e == AppEvent::Focus && !value) settings_.OnFocusLost();
    if (e == AppEvent::Quit) settings_.OnQuit();
  });
  // One running request or unfinished load is enough to report pending work.
  pendingWork_ = world.AddPendingWorkSource([this] {
    return web_.Running() > 0 || resources_.PendingLoads() > 0 || bundles_.PendingLoads() > 0;
  });
}

EngineIo::~EngineIo() {
  // What changed in the last frame still reaches the file.
  settings_.Save();
}

EngineIo& EngineIo::Of(World& world) {
  return world.Extension<EngineIo>();
}

}  // namespace engine
