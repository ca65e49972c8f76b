// The resource manager: folder scan, bundle-first loads with coalesced async queues, scenes,
// streaming assets and the URL picture cache.
#include "foundation/resources/ResManager.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/AssetBundles.h"
#include "engine/io/EngineIo.h"
#include "engine/io/Resources.h"
#include "engine/template/TemplateLibrary.h"
#include "foundation/resources/UrlHash.h"

namespace fs = std::filesystem;

namespace QPlugin::Update {

namespace {

constexpr const char* kTag = "[ResManager] ";

// "ui/icons/star" gives "star"; a path without a slash is given whole. This is the name under
// which an asset is looked for inside its bundle.
std::string LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A relative path that stays below the folder it is joined to.
bool StaysInside(std::string_view path) {
  // A path with a leading slash would replace the folder when joined by fs::path instead of
  // extending it.
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
  if (path.find(':') != std::string_view::npos) return false;  // drive letters, schemes
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Whole components are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would end up inside.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsWebUrl(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

bool IsRegularFile(const fs::path& p) {
  // symlink_status does not follow links, so a link gives false even when it points to a regular
  // file; so does a missing path.
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

template <class Queue, class Result>
void CallAll(Queue& queue, const Result& result) {
  // The callbacks are moved out first, so one that reaches the queue again cannot disturb the
  // loop. An exception from one is logged and the rest still get their answer.
  auto callbacks = std::move(queue.callbacks);
  queue.callbacks.clear();
  for (auto& cb : callbacks) {
    if (!cb) continue;
    try {
      cb(result);
    } catch (const std::exception& e) {
      engine::LogError(std::string(kTag) + "a load callback failed: " + e.what());
    }
  }
}

}  // namespace

ResManager::ResManager() = default;

ResManager::~ResManager() {
  // A later manager may already have taken the place, and its pointer must stay.
  if (instance_ == this) instance_ = nullptr;
}

// Gives the live manager or makes one on an object of its own that is kept across scene loads.
// Null when there is no World or the new manager did not get through Awake.
ResManager* ResManager::Ins() {
  if (instance_) return instance_;
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::LogError(std::string(kTag) + "no World to make the resource manager in");
    return nullptr;
  }
  engine::Object* holder = world->CreateObject(kAutoObjectName);
  world->KeepAcrossLoads(holder);
  // A manager whose Awake failed is removed by the engine (logged); so is its holder here.
  if (!holder->AddComponent<ResManager>()) world->Destroy(holder);
  // Set by Awake rather than here, so it is still null after a failed start.
  return instance_;
}

std::string ResManager::FullDownloadDir() {
  ResManager* manager = Ins();
  return manager ? manager->FullDownloadDirOf() : std::string();
}

// The download folder is scanned flat, so the slashes of a resource path have to become DIR_SPLIT:
// "a/b" is looked up as "a", DIR_SPLIT, "b".
std::string ResManager::DownloadKey(std::string_view path) {
  std::string key;
  key.reserve(path.size() + 8);
  for (char c : path) {
    if (c == '/')
      key += DIR_SPLIT;
    else
      key += c;
  }
  return key;
}

// ---- lifecycle -------------------------------------------------------------------------------

void ResManager::Awake() {
  engine::World& w = world();
  engine::EngineIo& io = engine::EngineIo::Of(w);
  folders_ = io.folders();
  builtin_ = &io.resources();
  bundles_ = &io.bundles();
  requests_ = &io.web();
  // Needs folders_, from which the folder's path is built, so it comes after the assignments
  // above.
  ReadDownloadDir();
  sceneLoaded_ = w.OnSceneLoaded([this](const engine::Scene&) { OnSceneLoaded(); });
  // Looks at the inflight lists and not at the queues by path, because a rescan empties the latter
  // while their loads are still running.
  pendingSource_ = w.AddPendingWorkSource(
      [this] { return !inflightAssets_.empty() || !inflightScenes_.empty(); });
  // Only a manager that is fully made becomes the instance; a later one replaces an earlier.
  instance_ = this;
}

void ResManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
  // The two hooks hold `this`, so they go before anything else. Clearing *alive_ then makes engine
  // callbacks that arrive later return without touching the manager, and only after that are the
  // waiting callers answered.
  sceneLoaded_.Remove();
  pendingSource_.Remove();
  *alive_ = false;
  AnswerEverythingPending();
}

void ResManager::AnswerEverythingPending() {
  // Nothing will finish these loads any more: answer them with none rather than lose them.
  auto assets = std::move(inflightAssets_);
  inflightAssets_.clear();
  for (auto& q : assets) {
    if (q->answered) continue;
    // Marked before the callbacks run: FinishAsset and FinishScene test the same flag, so a queue
    // is answered once.
    q->answered = true;
    CallAll(*q, engine::AssetPtr{});
  }
  auto scenes = std::move(inflightScenes_);
  inflightScenes_.clear();
  for (auto& q : scenes) {
    if (q->answered) continue;
    q->answered = true;
    // Scenes are answered false without asking CanLoadScene, even where a built-in scene of that
    // name exists.
    CallAll(*q, false);
  }
  asyncLoadingQueue_.clear();
  asyncLoadingSceneQueue_.clear();
}

void ResManager::OnSceneLoaded() {
  // The bundles are unloaded now but their entries stay until the next frame; SceneText therefore
  // checks IsLoaded before it uses one.
  for (auto& [name, bundle] : cachedSceneBundles_)
    if (bundle) bundle->Unload(true);
  if (isActiveAndEnabled()) (void)StartTask(ClearCachesNextFrame());
}

engine::Task ResManager::ClearCachesNextFrame() {
  co_await engine::NextFrame();
  // Drops the manager's references to the assets loaded from bundles; a later Load reads the
  // downloaded file again.
  cachedObjects_.clear();
  cachedSceneBundles_.clear();
}

// ---- the download folder ---------------------------------------------------------------------

void ResManager::ReadDownloadDir() {
  // What was derived from the old file list goes with it, so that a patched file is not hidden by
  // an asset, a written-out copy or a scene bundle of the earlier scan.
  downloadedFiles_.clear();
  cachedObjects_.clear();
  assetFiles_.clear();
  cachedSceneBundles_.clear();
  // Running loads keep their queues (inflight*) and still answer them; new requests start anew.
  asyncLoadingQueue_.clear();
  asyncLoadingSceneQueue_.clear();
  // Loads remember the number they started with. One begun at 3 that ends after a rescan made it 4
  // still answers its callers, but its result is not cached.
  ++scanGeneration_;
  // Pages prepared from the files of the last scan would hide a patched one.
  if (auto* templates = world().FindExtension<engine::TemplateLibrary>()) templates->ClearCache();

  const fs::path dir = fs::path(FullDownloadDirOf());
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec)
      engine::LogError(std::string(kTag) + "cannot create the download folder: " + ec.message());
    // A folder that was missing holds no files, so the empty list is already right.
    return;
  }
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // Links and sub-folders are left out: a listed name always means a file in this folder.
    if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
    // The key is the whole file name, extension included, so a lookup finds only an exact match of
    // that name.
    downloadedFiles_[it->path().filename().string()] = it->path().string();
  }
  if (ec) engine::LogError(std::string(kTag) + "cannot list the download folder: " + ec.message());
}

std::string ResManager::FullDownloadDirOf() const {
  // Trailing slashes are cut, except for a lone "/", and DOWNLOAD_DIR_NAME is appended as plain
  // text: no separator is put in between here.
  std::string data = folders_.data.string();
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return data + DOWNLOAD_DIR_NAME;
}

// Knows only the files of the last scan; one added to the folder since then is found after the
// next ReadDownloadDir.
std::optional<std::string> ResManager::ReqFile(std::string_view name) const {
  auto it = downloadedFiles_.find(std::string(name));
  if (it == downloadedFiles_.end()) return std::nullopt;
  return it->second;
}

// ---- assets ----------------------------------------------------------------------------------

engine::AssetPtr ResManager::LoadFromBundle(const std::string& path, const std::string& file,
                                            engine::ResourceKind kind) {
  // Opens the bundle for this one asset and closes it again. Both failures are logged and give
  // null, which the callers take as "no downloaded version".
  engine::AssetBundlePtr bundle = bundles_->LoadFromFile(file);
  if (!bundle) {
    engine::LogWarning(std::string(kTag) + "downloaded file \"" + DownloadKey(path) +
                       "\" is not a bundle; using the built-in \"" + path + "\"");
    return nullptr;
  }
  engine::AssetPtr asset = bundle->LoadAsset(LastComponent(path), kind);
  // Callers read the asset after this point, so an AssetPtr has to stay usable once its bundle is
  // unloaded.
  bundle->Unload(true);
  if (!asset)
    engine::LogWarning(std::string(kTag) + "downloaded bundle \"" + DownloadKey(path) +
                       "\" has no " + std::string(engine::KindName(kind)) + " \"" +
                       LastComponent(path) + "\"; using the built-in \"" + path + "\"");
  return asset;
}

// Order: the cache, the downloaded bundle, the built-in resource. Only assets from bundles are
// cached here. A bundle that fails is not remembered, so the next call tries it and warns again.
engine::AssetPtr ResManager::Load(std::string_view pathView, engine::ResourceKind kind) {
  const std::string path(pathView);
  if (auto it = cachedObjects_.find(path); it != cachedObjects_.end()) return it->second;
  auto file = downloadedFiles_.find(DownloadKey(path));
  if (file != downloadedFiles_.end()) {
    if (engine::AssetPtr asset = LoadFromBundle(path, file->second, kind)) {
      cachedObjects_[path] = asset;
      return asset;
    }
  }
  return builtin_->Load(path, kind);
}

std::optional<std::string> ResManager::DownloadedAssetFile(std::string_view pathView,
                                                           engine::ResourceKind kind) {
  const std::string path(pathView);
  // The copy is written once per scan; ReadDownloadDir empties this map, so a patched bundle is
  // written out anew.
  if (auto it = assetFiles_.find(path); it != assetFiles_.end()) return it->second;
  auto file = downloadedFiles_.find(DownloadKey(path));
  // Built-in assets are not written out: nullopt means that there is no usable downloaded version.
  if (file == downloadedFiles_.end()) return std::nullopt;
  engine::AssetPtr asset = LoadFromBundle(path, file->second, kind);
  if (!asset) return std::nullopt;
  // Written under the bundle's own (listed, so plain) name: nothing from the archive names
  // the file. The extension is the entry's, which picture and sound loaders may look at.
  const fs::path dir = fs::path(FullDownloadDirOf()) / ASSETS_DIR_NAME;
  const std::string entry = fs::path(asset->Name()).filename().string();
  // The first dot counts, so an entry "star.tar.gz" adds ".tar.gz" to the bundle's name; an entry
  // without a dot adds nothing.
  const size_t dot = entry.find('.');
  const fs::path target = dir / (file->first + (dot == std::string::npos ? "" : entry.substr(dot)));
  std::error_code ec;
  // A folder below the download folder, so the scan, which takes only regular files directly
  // inside it, does not list these copies as bundles.
  fs::create_directories(dir, ec);
  const fs::path temp = target.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(asset->Text().data(), static_cast<std::streamsize>(asset->Size()));
    if (!out) {
      engine::LogError(std::string(kTag) + "cannot write out the downloaded \"" + path + "\"");
      return std::nullopt;
    }
  }
  // Readers see the final name only once the rename is done; a copy from an earlier scan is
  // replaced by it.
  fs::rename(temp, target, ec);
  if (ec) return std::nullopt;
  assetFiles_[path] = target.string();
  return target.string();
}

// Requests for a path that is already loading join its queue, so three callers cause one load and
// get the same asset.
void ResManager::LoadAsync(std::string_view pathView, engine::ResourceKind kind,
                           AssetCallback onDone) {
  const std::string path(pathView);
  if (auto it = cachedObjects_.find(path); it != cachedObjects_.end()) {
    // A cached asset is answered at once, inside this call; callers must be ready for the callback
    // before LoadAsync returns.
    if (onDone) onDone(it->second);
    return;
  }
  if (auto it = asyncLoadingQueue_.find(path); it != asyncLoadingQueue_.end()) {
    it->second->callbacks.push_back(std::move(onDone));
    return;
  }
  auto queue = std::make_shared<AssetQueue>();
  queue->callbacks.push_back(std::move(onDone));
  // Entered in both places before the load starts, so FinishAsset finds the queue even if the
  // answer comes at once. The map is for joining, the list for what still has to be answered.
  asyncLoadingQueue_[path] = queue;
  inflightAssets_.push_back(queue);
  auto file = downloadedFiles_.find(DownloadKey(path));
  if (file != downloadedFiles_.end())
    StartDownloadedLoad(path, file->second, kind, queue);
  else
    StartBuiltinLoad(path, kind, queue);
}

// Path and file are taken by value, because the entry they come from can vanish in a rescan while
// the load runs.
void ResManager::StartDownloadedLoad(std::string path, std::string file, engine::ResourceKind kind,
                                     std::shared_ptr<AssetQueue> queue) {
  // The callbacks also hold a raw `this`, so they test this flag before they touch a member. An
  // expired pointer means that the manager itself is gone.
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = scanGeneration_;
  bundles_->LoadFromFileAsync(
      file, [this, alive, path, kind, queue, generation](const engine::AssetBundlePtr& bundle) {
        if (alive.expired() || !*alive.lock()) return;  // answered by OnDestroy
        if (!bundle) {
          engine::LogWarning(std::string(kTag) + "downloaded file \"" + DownloadKey(path) +
                             "\" is not a bundle; using the built-in \"" + path + "\"");
          // The same queue goes on to the built-in load, so the callers see one answer and not the
          // failed attempt.
          StartBuiltinLoad(path, kind, queue);
          return;
        }
        // The inner callback captures the bundle, which keeps it alive until the asset has
        // arrived.
        bundle->LoadAssetAsync(
            LastComponent(path), kind,
            [this, alive, path, kind, queue, generation, bundle](const engine::AssetPtr& asset) {
              // Before the liveness test, so that the bundle is released even when the manager has
              // gone in the meantime.
              bundle->Unload(true);
              if (alive.expired() || !*alive.lock()) return;
              if (!asset) {
                engine::LogWarning(std::string(kTag) + "downloaded bundle \"" + DownloadKey(path) +
                                   "\" has no " + std::string(engine::KindName(kind)) + " \"" +
                                   LastComponent(path) + "\"; using the built-in \"" + path + "\"");
                StartBuiltinLoad(path, kind, queue);
                return;
              }
              // A load begun before a rescan does not fill the new scan's cache.
              if (generation == scanGeneration_ && !cachedObjects_.count(path))
                cachedObjects_[path] = asset;
              FinishAsset(path, queue, asset);
            });
      });
}

void ResManager::StartBuiltinLoad(std::string path, engine::ResourceKind kind,
                                  std::shared_ptr<AssetQueue> queue) {
  std::weak_ptr<bool> alive = alive_;
  builtin_->LoadAsync(path, kind, [this, alive, path, queue](const engine::AssetPtr& asset) {
    if (alive.expired() || !*alive.lock()) return;
    // A missing built-in asset is passed on as well: this is the last step of the chain, and the
    // callers get null.
    FinishAsset(path, queue, asset);
  });
}

void ResManager::FinishAsset(const std::string& path, const std::shared_ptr<AssetQueue>& queue,
                             const engine::AssetPtr& asset) {
  if (queue->answered) return;
  queue->answered = true;
  // After a rescan a newer queue may stand under the same path; only this queue's own entry is
  // removed.
  if (auto it = asyncLoadingQueue_.find(path);
      it != asyncLoadingQueue_.end() && it->second == queue)
    asyncLoadingQueue_.erase(it);
  std::erase(inflightAssets_, queue);
  // Last, when the lists are already in order: a callback that asks for the same path again gets
  // the cache or a fresh queue instead of joining this finished one.
  CallAll(*queue, asset);
}

size_t ResManager::PendingAsyncLoads() const {
  // Counts loads, not callers: three requests joined for one path count as one.
  return inflightAssets_.size() + inflightScenes_.size();
}

// ---- scenes ----------------------------------------------------------------------------------

bool ResManager::CanLoadScene(std::string_view name) const {
  // Any one source is enough: a bundle cached here, a scene bundle known to the engine, or a
  // built-in scene.
  if (cachedSceneBundles_.count(std::string(name))) return true;
  if (bundles_->FindSceneBundle(name)) return true;
  return builtin_->Exists(name, engine::ResourceKind::Scene);
}

bool ResManager::ReqScene(std::string_view nameView) {
  const std::string name(nameView);
  if (!cachedSceneBundles_.count(name)) {
    // Scenes are looked up by their plain name, without DownloadKey.
    if (auto file = downloadedFiles_.find(name); file != downloadedFiles_.end()) {
      if (engine::AssetBundlePtr bundle = bundles_->LoadFromFile(file->second)) {
        if (bundle->HasScene(name)) {
          // Unlike an asset's bundle this one stays loaded, since SceneText reads the scene from
          // it later.
          cachedSceneBundles_[name] = bundle;
        } else {
          engine::LogWarning(std::string(kTag) + "downloaded bundle \"" + name +
                             "\" has no scene \"" + name + "\"");
          bundle->Unload(true);
        }
      } else {
        engine::LogWarning(std::string(kTag) + "downloaded file \"" + name + "\" is not a bundle");
      }
    }
  }
  // A download that could not be used does not decide the answer; the built-in scene may still be
  // there.
  return CanLoadScene(name);
}

void ResManager::ReqSceneAsync(std::string_view nameView, SceneCallback onDone) {
  const std::string name(nameView);
  auto file = downloadedFiles_.find(name);
  // Nothing to load: already cached or not downloaded. The callback runs inside this call.
  if (cachedSceneBundles_.count(name) || file == downloadedFiles_.end()) {
    if (onDone) onDone(CanLoadScene(name));
    return;
  }
  if (auto it = asyncLoadingSceneQueue_.find(name); it != asyncLoadingSceneQueue_.end()) {
    it->second->callbacks.push_back(std::move(onDone));
    return;
  }
  auto queue = std::make_shared<SceneQueue>();
  queue->callbacks.push_back(std::move(onDone));
  asyncLoadingSceneQueue_[name] = queue;
  inflightScenes_.push_back(queue);
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = scanGeneration_;
  bundles_->LoadFromFileAsync(file->second, [this, alive, name, queue,
                                             generation](const engine::AssetBundlePtr& bundle) {
    if (alive.expired() || !*alive.lock()) {
      // No manager is left to keep the bundle, so it is released here.
      if (bundle) bundle->Unload(true);
      return;
    }
    if (!bundle) {
      engine::LogWarning(std::string(kTag) + "downloaded file \"" + name + "\" is not a bundle");
    } else if (!bundle->HasScene(name)) {
      engine::LogWarning(std::string(kTag) + "downloaded bundle \"" + name + "\" has no scene \"" +
                         name + "\"");
      bundle->Unload(true);
    } else if (generation == scanGeneration_ && !cachedSceneBundles_.count(name)) {
      cachedSceneBundles_[name] = bundle;
    } else if (cachedSceneBundles_.count(name) && cachedSceneBundles_[name] != bundle) {
      bundle->Unload(true);  // another request was quicker: one copy is enough
    }
    FinishScene(name, queue);
  });
}

void ResManager::FinishScene(const std::string& name, const std::shared_ptr<SceneQueue>& queue) {
  if (queue->answered) return;
  queue->answered = true;
  if (auto it = asyncLoadingSceneQueue_.find(name);
      it != asyncLoadingSceneQueue_.end() && it->second == queue)
    asyncLoadingSceneQueue_.erase(it);
  std::erase(inflightScenes_, queue);
  // Asks again instead of reporting how the bundle load went, so a bad download still gives true
  // when the scene is available elsewhere.
  CallAll(*queue, CanLoadScene(name));
}

std::optional<std::string> ResManager::SceneText(std::string_view nameView) const {
  const std::string name(nameView);
  engine::AssetBundlePtr bundle;
  // A bundle unloaded by OnSceneLoaded can still be listed for a frame, hence the IsLoaded test;
  // the engine's own scene bundles are asked next.
  if (auto it = cachedSceneBundles_.find(name);
      it != cachedSceneBundles_.end() && it->second->IsLoaded())
    bundle = it->second;
  if (!bundle) bundle = bundles_->FindSceneBundle(name);
  // A bundle that does not yield the scene is no dead end: the built-in one is tried after it.
  if (bundle)
    if (engine::AssetPtr scene = bundle->LoadScene(name)) return std::string(scene->Text());
  if (engine::AssetPtr scene = builtin_->Load(name, engine::ResourceKind::Scene))
    return std::string(scene->Text());
  return std::nullopt;
}

// ---- streaming assets ------------------------------------------------------------------------

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
  // Only the bare name counts: "video/intro.mp4" looks for a downloaded file "intro". Folder and
  // extension are dropped, so paths that differ only in those share one download.
  const std::string key = fs::path(std::string(path)).stem().string();
  if (auto it = downloadedFiles_.find(key); it != downloadedFiles_.end())
    return engine::FileUrl(it->second);
  // Tested only here because a downloaded path comes from the folder scan, whereas below the
  // caller's path is joined to the folder.
  if (!StaysInside(path)) {
    engine::LogWarning(std::string(kTag) + "refused streaming asset path \"" + std::string(path) +
                       "\": it leaves the streaming-assets folder");
    return {};
  }
  const std::string folder = folders_.streamingAssets.string();
  // The folder may already be a URL, to which the path is joined as text, with exactly one slash
  // added when it has none at its end. A plain folder is turned into a file URL below.
  if (folder.find("://") != std::string::npos) {
    if (!folder.empty() && folder.back() == '/') return folder + std::string(path);
    return folder + "/" + std::string(path);
  }
  return engine::FileUrl(folders_.streamingAssets / std::string(path));
}

engine::WebRequestPtr ResManager::LoadStreamingAsset(std::string_view path) {
  // Holds up the calling thread until the request is done. A refused path is passed on as an empty
  // URL.
  return engine::WebRequests::GetBlocking(GetUpdatedStreamingAssetPath(path));
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
  requests_->Get(GetUpdatedStreamingAssetPath(path),
                 [onDone = std::move(onDone)](const engine::WebRequestPtr& r) {
                   // Wrapped so that callers may pass an empty callback.
                   if (onDone) onDone(r);
                 });
}

// ---- the URL picture cache -------------------------------------------------------------------

std::string ResManager::CachePath(std::string_view dir, std::string_view url) {
  // Plain joining: with a hash of 42, "pics/" gives "pics/42" but "pics" gives "pics42", so `dir`
  // must bring its own trailing slash.
  return std::string(dir) + std::to_string(UrlHash(url));
}

std::string ResManager::RequestUrlForCache(std::string_view dir, std::string_view url) const {
  const std::string cache = CachePath(dir, url);
  // A cached picture wins and is read through a file URL without going to the network. A link
  // under that name does not count as cached.
  if (IsRegularFile(cache)) return engine::FileUrl(cache);
  // A URL from outside (a reply, a downloaded list) must not read local files.
  if (!IsWebUrl(url)) {
    // The logged URL is cut to 200 characters, as it can be of any length.
    engine::LogWarning(std::string(kTag) + "refused picture URL \"" +
                       std::string(url.substr(0, 200)) + "\": only http and https are fetched");
    return {};
  }
  return std::string(url);
}

engine::WebRequestPtr ResManager::LoadAsset(std::string_view dir, std::string_view url) {
  // Only fetches; the picture enters the cache when the caller hands the finished request to
  // SaveAsset with the same `dir` and `url`.
  return engine::WebRequests::GetBlocking(RequestUrlForCache(dir, url));
}

void ResManager::LoadAssetAsync(std::string_view dir, std::string_view url,
                                RequestCallback onDone) {
  requests_->Get(RequestUrlForCache(dir, url),
                 [onDone = std::move(onDone)](const engine::WebRequestPtr& r) {
                   if (onDone) onDone(r);
                 });
}

bool ResManager::SaveAsset(std::string_view dir, std::string_view url,
                           const engine::WebRequestPtr& handle) {
  const fs::path cache = CachePath(dir, url);
  std::error_code ec;
  // An existing picture is kept and `handle` is not even looked at, so replacing one takes a
  // RemoveAsset first.
  if (fs::exists(cache, ec)) return true;
  if (!handle || !handle->Succeeded()) {
    engine::LogWarning(std::string(kTag) + "not caching a failed picture request for " +
                       cache.string());
    return false;
  }
  if (cache.has_parent_path()) {
    fs::create_directories(cache.parent_path(), ec);
    if (ec) {
      engine::LogError(std::string(kTag) + "cannot create " + cache.parent_path().string() + ": " +
                       ec.message());
      return false;
    }
  }
  // Written aside and renamed, so a crash never leaves half a picture under the final name.
  const fs::path temp = cache.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const auto bytes = handle->Bytes();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out, so that a full disk shows in the test below and not only when
    // the stream closes.
    out.flush();
    if (!out) {
      engine::LogError(std::string(kTag) + "cannot write " + temp.string());
      // Closed before the removal, since some platforms refuse to delete an open file.
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, cache, ec);
  if (ec) {
    // Logged before the clean-up, because remove reuses `ec` and would overwrite the reason.
    engine::LogError(std::string(kTag) + "cannot write " + cache.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) {
  const fs::path cache = CachePath(dir, url);
  std::error_code ec;
  // Nothing to remove counts as success.
  if (!fs::exists(cache, ec)) return true;
  return fs::remove(cache, ec) && !ec;
}

}  // namespace QPlugin::Update
