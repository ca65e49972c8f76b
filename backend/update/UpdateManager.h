// The hot update: asks the game centre whether this installation needs a full package or
// patches, downloads patches into the download folder, keeps the local patch index and checks
// the downloaded files, reporting each step to its listener. Switched off by Init(v, false),
// every operation then does nothing.
//
// Downloads are written straight to a temporary file outside the folder's listing (never held
// in memory) and renamed into place only when their digest matches the patch's MD5: a failed,
// cut or forged download never replaces a file the game reads. Names from the service that
// are not plain file names, address formats with placeholders other than {0} and {1}, and
// addresses that are not http or https fail the download. The check has the game centre's
// time-out and reply cap; a download ends when it stops moving for DOWNLOAD_IDLE_TIMEOUT.
//
// A check that answers "Patch" at the version a walk just applied, when that walk had nothing
// to download, ends the update with an error instead of walking and checking again.
//
// One instance per process, on a persistent object "UpdateManager(AUTO)" made by Ins().
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/update/IUpdateListener.h"
#include "backend/update/MainPakIndex.h"
#include "backend/update/PatchIndex.h"
#include "backend/update/UpdateType.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"

namespace QPlugin::Update {

class UpdateManager : public engine::Component {
 public:
  static constexpr const char* kAutoObjectName = "UpdateManager(AUTO)";
  static constexpr const char* PARTIAL_DIR_NAME = ".partial";
  static constexpr float DOWNLOAD_IDLE_TIMEOUT = 20.0f;
  // A run of deletions is applied this many a frame, so a long one never stalls a frame.
  static constexpr size_t DELETIONS_PER_FRAME = 256;

  static UpdateManager* Ins();
  static UpdateManager* Existing() { return ins_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init(int versionCode, bool enable);
  void CheckUpdate(std::string url, Data::Json::JObjectPtr customData,
                   std::shared_ptr<IUpdateListener> listener);
  void GotoPatchUpdate();
  void GoToMainUpdate();
  int PatchVersionCode() const;

  bool isEnable = false;
  int VersionCode = 0;
  std::string CheckUpdateUrl;
  Data::Json::JObjectPtr CustomData;
  std::shared_ptr<IUpdateListener> Listener;

  // How an address is opened for the player (the platform's URL handler); the default logs it.
  using UrlOpener = std::function<void(const std::string&)>;
  static void SetUrlOpener(UrlOpener opener);

  // ---- for observers and tests
  UpdateType updateType() const { return _updateType; }
  const std::optional<PatchIndex>& localIndex() const { return _patchIndexLocal; }
  const std::optional<PatchIndex>& serverIndex() const { return _patchIndexNew; }
  const std::optional<MainPakIndex>& mainPak() const { return _mainPakIndexFromServer; }
  bool IsDownloading() const { return downloading_; }
  int indexWrites() const { return indexWrites_; }

 private:
  void RunCheck();
  void OnCheckReply(const std::optional<std::string>& error, const std::string& text);
  bool Verify();
  void DownloadNext(std::shared_ptr<PatchList> set, size_t i);
  void FinishWalk();
  bool Commit(const std::string& name, const Patch& patch, const std::filesystem::path& temp,
              std::string& error);
  void WriteIndex();
  std::string DownloadDir() const;

  std::optional<MainPakIndex> _mainPakIndexFromServer;
  std::optional<PatchIndex> _patchIndexNew;
  std::optional<PatchIndex> _patchIndexLocal;
  UpdateType _updateType = UpdateType::NoUpdate;
  bool downloading_ = false;
  // A run of deletions left for the next frame, and whether the index lags behind it.
  std::shared_ptr<PatchList> pendingSet_;
  size_t pendingNext_ = 0;
  bool indexDirty_ = false;
  int indexWrites_ = 0;
  // The walk that ended last: whether the check it started is still to come, its version, and
  // how many files it downloaded.
  bool walkEnded_ = false;
  int walkPatchVersion_ = 0;
  int walkDownloads_ = 0;
  // Replies of requests started by an earlier manager or walk are ignored.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  static inline UpdateManager* ins_ = nullptr;
};

}  // namespace QPlugin::Update
