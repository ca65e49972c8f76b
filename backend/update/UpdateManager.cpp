/*
 * Runs the update as a cycle driven by replies: a check posts the installed versions, the reply is
 * sorted by type, and the listener is told what was found. The listener's side then starts the
 * patch walk, which applies one patch after another and ends by checking again, until a check
 * finds nothing new and the files on disk match the local index. Init must come first, since it
 * turns the manager on and loads that index. The local index records what has been applied, while
 * the new index holds the latest patch list to work from.
 */
#include "backend/update/UpdateManager.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "backend/http/HttpManager.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/resources/ResManager.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/WWWForm.h"

namespace QPlugin::Update {

using namespace Data::Json;
namespace fs = std::filesystem;

}  // namespace QPlugin::Update

ENGINE_COMPONENT(QPlugin::Update::UpdateManager, "UpdateManager");

namespace QPlugin::Update {

namespace {
constexpr const char* kTag = "[Update] ";

// A static inside the function is built on first use, so an opener can be set before a manager
// exists, and it outlives each manager.
UpdateManager::UrlOpener& Opener() {
  static UpdateManager::UrlOpener opener;
  return opener;
}
}  // namespace

// ============================================================================================
// Instance and switch
// ============================================================================================

UpdateManager* UpdateManager::Ins() {
  // ins_ is set by Awake when the component is added, not here, which is why it is read again at
  // the end.
  if (ins_) return ins_;
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::LogError(std::string(kTag) + "no World to make the update manager in");
    return nullptr;
  }
  engine::Object* holder = world->CreateObject(kAutoObjectName);
  world->KeepAcrossLoads(holder);
  holder->AddComponent<UpdateManager>();
  return ins_;
}

void UpdateManager::Awake() {
  ins_ = this;
}

void UpdateManager::OnDestroy() {
  alive_ = std::make_shared<int>(0);  // replies still on their way are dropped
  // A manager that is no longer the current one must not clear its successor's pointer.
  if (ins_ == this) ins_ = nullptr;
}

void UpdateManager::SetUrlOpener(UrlOpener opener) {
  Opener() = std::move(opener);
}

std::string UpdateManager::DownloadDir() const {
  return ResManager::FullDownloadDir();
}

// Decides whether the download folder belongs to this installation. An index with the same Version
// is kept; otherwise the downloaded files go and an empty index takes over. Without a ResManager
// there is no local index at all, so GotoPatchUpdate does nothing and PatchVersionCode gives -1.
void UpdateManager::Init(int versionCode, bool enable) {
  isEnable = enable;
  if (!enable) return;
  VersionCode = versionCode;
  ResManager* res = ResManager::Ins();
  if (!res) return;
  if (auto file = res->ReqFile(PatchIndex::INDEX_FILE_NAME)) {
    std::optional<PatchIndex> index = PatchIndex::Read(*file, versionCode);
    if (index && index->Version == versionCode) {
      _patchIndexLocal = std::move(index);
      return;
    }
  }
  // Another installed version, or an index that can't be read: start from an empty folder.
  std::error_code ec;
  for (const auto& [name, path] : res->DownloadedFiles()) fs::remove(path, ec);
  fs::remove_all(fs::path(DownloadDir()) / PARTIAL_DIR_NAME, ec);
  fs::remove_all(fs::path(DownloadDir()) / ResManager::ASSETS_DIR_NAME, ec);
  // The listing still names the files just removed, so it has to be read again.
  res->ReadDownloadDir();
  // The empty index has PatchVersion 0 and knows no names, so the next check reports patch version
  // 0 and FilterUpdatePatch lets the server's whole list through.
  _patchIndexLocal = PatchIndex();
}

int UpdateManager::PatchVersionCode() const {
  return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1;
}

// ============================================================================================
// The check
// ============================================================================================

void UpdateManager::CheckUpdate(std::string url, JObjectPtr customData,
                                std::shared_ptr<IUpdateListener> listener) {
  if (!isEnable) return;
  CheckUpdateUrl = std::move(url);
  CustomData = std::move(customData);
  Listener = std::move(listener);
  RunCheck();
}

void UpdateManager::RunCheck() {
  auto request = MakeToken<JObject>();
  request->Set("version", VersionCode);
  request->Set("patchVersion", _patchIndexLocal ? _patchIndexLocal->PatchVersion : 0);
  // The caller's fields are set after the two version fields, so a custom field should not reuse
  // the names "version" or "patchVersion".
  if (CustomData)
    for (const auto& m : CustomData->Members()) request->Set(m.key.view(), m.value);
  WWWForm form;
  form.AddField("P", request->ToString());
  std::weak_ptr<int> alive = alive_;
  Http::HttpManager::Post(
      CheckUpdateUrl, form,
      [this, alive](const std::optional<std::string>& error, const engine::WebRequestPtr& www) {
        // The token is tested before any member is touched, because the manager may be gone by the
        // time the reply arrives.
        if (alive.expired()) return;
        OnCheckReply(error, www ? std::string(www->Text()) : std::string());
      },
      {}, 0);
}

void UpdateManager::OnCheckReply(const std::optional<std::string>& error, const std::string& text) {
  if (error) {
    if (Listener) Listener->OnError(*error);
    return;
  }
  JObjectPtr reply = JObject::OptParse(text, nullptr);
  if (!reply) {
    engine::LogError(std::string(kTag) + "the update check's reply is not a JSON object");
    return;
  }
  if (JTokenPtr e = reply->At("E"); e && e->IsString()) {
    if (Listener) Listener->OnError(e->AsString());
    return;
  }
  // A reply without a "P" object is read as an empty one: its Type is 0, so it counts as NoUpdate
  // and leads to the file check.
  JObjectPtr p = reply->At("P")->OptObject(nullptr);
  if (!p) p = MakeToken<JObject>();
  const int type = p->At("Type")->OptInt(0);
  _updateType = static_cast<UpdateType>(type);
  switch (type) {
    case static_cast<int>(UpdateType::Patch):
      _patchIndexNew = PatchIndex(p, VersionCode);
      if (Listener)
        Listener->OnFindPatchUpdate(_patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize());
      break;
    case static_cast<int>(UpdateType::MainPak):
      _mainPakIndexFromServer = MainPakIndex(p, VersionCode);
      if (Listener) Listener->OnFindMainUpdate(_mainPakIndexFromServer->Info);
      break;
    case static_cast<int>(UpdateType::NoUpdate):
      // Must be filled before Verify, which puts the files to fetch again into this index and
      // takes the address format and the notice text from it.
      _patchIndexNew = PatchIndex(p, VersionCode);
      if (Listener) Listener->OnVerifyStart();
      if (Verify()) {
        if (Listener) Listener->OnVerifySuccess();
        if (Listener) Listener->OnPassUpdate();
      } else if (Listener) {
        Listener->OnVerifyFail();
      }
      break;
    default:
      break;
  }
}

// Compares the folder with the local index. If files are missing or changed, they become the new
// patch list and the listener hears OnFindPatchUpdate first, then OnVerifyFail from the caller.
// GotoPatchUpdate can then repair them.
bool UpdateManager::Verify() {
  if (!_patchIndexLocal) return true;
  PatchList needs = _patchIndexLocal->VerifyPatches(DownloadDir());
  if (needs.empty()) return true;
  _patchIndexNew->SetNewPatches(std::move(needs));
  if (Listener)
    Listener->OnFindPatchUpdate(_patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize());
  return false;
}

// ============================================================================================
// Downloads
// ============================================================================================

void UpdateManager::GotoPatchUpdate() {
  // downloading_ allows one walk at a time; a second call during a walk is ignored.
  if (!isEnable || !_patchIndexNew || !_patchIndexLocal || downloading_) return;
  // After NoUpdate the list comes from Verify and is used whole. Its entries carry the versions
  // the local index already has, so the filter would drop them: a damaged file at version 3 is not
  // newer than local version 3.
  auto set = std::make_shared<PatchList>(
      _updateType != UpdateType::NoUpdate
          ? PatchIndex::FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew)
          : _patchIndexNew->Patches());
  downloading_ = true;
  DownloadNext(std::move(set), 0);
}

// Applies the patches from position i on. Deletions are done within the loop, while a download
// leaves the method and its reply calls it again with i + 1. For delete a, fetch b, delete c, the
// first call removes a and requests b; the reply then enters with i = 2, removes c and reaches
// FinishWalk. The shared set stays alive through the callbacks.
void UpdateManager::DownloadNext(std::shared_ptr<PatchList> set, size_t i) {
  const int total = static_cast<int>(set->size());
  // Patches applied before the failure stay in the folder and in the local index, so a later
  // filtered walk skips the files already fetched. PatchVersion keeps its old value, because only
  // FinishWalk moves it on.
  auto fail = [this](const std::string& error) {
    downloading_ = false;
    engine::LogError(std::string(kTag) + "download failed: " + error);
    if (Listener) Listener->OnPatchDownloadFail(error);
  };
  for (; i < set->size(); ++i) {
    const auto& [name, patch] = (*set)[i];
    const int current = static_cast<int>(i) + 1;
    // Tested before the name is used in an address or a path, for deletions as well as downloads.
    if (!IsSafePatchName(name)) return fail("refused patch name \"" + name + "\"");
    if (!patch.NeedDelete()) {
      std::optional<std::string> url =
          FormatPatchURL(_patchIndexNew->PatchBaseURL, name, patch.Version);
      if (!url)
        return fail("refused patch address format \"" + _patchIndexNew->PatchBaseURL + "\"");
      std::weak_ptr<int> alive = alive_;
      // The request reports progress once more after it ended; by then the walk has moved on,
      // so that late report is dropped and the patch's 1 is reported here.
      auto ended = std::make_shared<bool>(false);
      Http::HttpManager::Get(
          *url,
          [this, alive, set, i, current, total, ended, fail](
              const std::optional<std::string>& error, const engine::WebRequestPtr& www) {
            if (alive.expired()) return;
            *ended = true;
            const auto& [n, p] = (*set)[i];
            if (error) return fail(*error);
            std::string commitError;
            if (!Commit(n, p, www ? std::string(www->Text()) : std::string(), commitError))
              return fail(commitError);
            if (Listener) Listener->OnPatchDownloadProgress(n, 1, current, total);
            // Only after Commit has put the file in place, so the index does not claim a version
            // that never arrived.
            _patchIndexLocal->UpdatePatch(n, p);
            WriteIndex();
            DownloadNext(set, i + 1);
          },
          [this, alive, ended, name = name, current, total](float progress) {
            // A progress of 1 is held back, since the patch counts as finished only once its
            // digest has matched and the file is placed.
            if (!alive.expired() && !*ended && Listener && progress < 1)
              Listener->OnPatchDownloadProgress(name, progress, current, total);
          },
          0);
      return;
    }
    std::error_code ec;
    fs::remove(fs::path(DownloadDir()) / name, ec);
    if (Listener) Listener->OnPatchDownloadProgress(name, 1, current, total);
    // The deletion stays in the index as an entry, so VerifyPatches reports the file if it could
    // not be removed or turns up again.
    _patchIndexLocal->UpdatePatch(name, patch);
    WriteIndex();
  }
  FinishWalk();
}

// Places a downloaded body in the folder in three steps: compare the digest, write a file in the
// partial folder, rename it over the final name. A failure at any step fills error and leaves the
// file under the final name as it was.
bool UpdateManager::Commit(const std::string& name, const Patch& patch, const std::string& bytes,
                           std::string& error) {
  const std::string digest = Security::MD5Util::GetMD5(Security::Bytes(bytes.begin(), bytes.end()));
  if (!Security::MD5Util::EqualIgnoreCase(digest, patch.MD5)) {
    error = "digest of \"" + name + "\" does not match its patch";
    return false;
  }
  const fs::path dir = DownloadDir();
  // Lies inside the download folder, so the rename normally stays on one file system. Its leading
  // dot keeps it apart from patch names, which can't start with one.
  const fs::path partial = dir / PARTIAL_DIR_NAME;
  const fs::path temp = partial / name;
  std::error_code ec;
  // The result is not looked at here: if the folder can't be made, the stream below fails to open
  // and the check after the flush catches it.
  fs::create_directories(partial, ec);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when they are pushed out, so the flush has to come before the
    // stream is tested. The block then closes the file before the rename.
    out.flush();
    if (!out) {
      error = "cannot write \"" + name + "\"";
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, dir / name, ec);
  if (ec) {
    // The message is built before the clean-up, which overwrites ec.
    error = "cannot place \"" + name + "\": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

void UpdateManager::WriteIndex() {
  try {
    _patchIndexLocal->Write(fs::path(DownloadDir()) / PatchIndex::INDEX_FILE_NAME);
  } catch (const std::exception& e) {
    engine::LogError(std::string(kTag) + "cannot write the patch index: " + e.what());
  }
}

void UpdateManager::FinishWalk() {
  // Init accepts the index only when its Version equals the installed one, so this mark lets the
  // folder survive the next start.
  _patchIndexLocal->Version = VersionCode;
  _patchIndexLocal->PatchVersion = _patchIndexNew->PatchVersion;
  WriteIndex();
  if (ResManager* res = ResManager::Ins()) res->ReadDownloadDir();
  // Cleared before the listener is called, so that it finds the manager ready for another walk.
  downloading_ = false;
  if (Listener) Listener->OnPatchDownloadFinish();
  // The new check sends the PatchVersion just stored; if the answer is NoUpdate, the files are
  // verified and the listener gets OnPassUpdate.
  RunCheck();
}

void UpdateManager::GoToMainUpdate() {
  if (!isEnable || !_mainPakIndexFromServer) return;
  const std::string& url = _mainPakIndexFromServer->URL;
  if (url.rfind("https://", 0) != 0) {
    engine::LogError(std::string(kTag) +
                     "refused to open a full-package address that is not https");
    return;
  }
  if (Opener())
    Opener()(url);
  else
    engine::LogInfo(std::string(kTag) + "open " + url);
}

}  // namespace QPlugin::Update
