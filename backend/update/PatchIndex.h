// A patch list: a service's answer to an update check, or the local index of the patches
// applied to the download folder (".patchIndex", DES-enciphered JSON).
//
// Names from the service become file names in the download folder, so a name is used only
// when it is a plain file name there (IsSafePatchName); the address format may hold only the
// placeholders {0} (the patch name) and {1} (its version).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/update/Patch.h"
#include "engine/json/Json.h"

namespace QPlugin::Update {

// Patches in the order the service or the index gave them.
using PatchList = std::vector<std::pair<std::string, Patch>>;

class PatchIndex {
 public:
  static constexpr const char* INDEX_FILE_NAME = ".patchIndex";

  PatchIndex();  // a new empty index
  PatchIndex(const Data::Json::JObjectPtr& json, int installedVersion);

  int Version = -1;
  int PatchVersion = 0;
  std::string PatchBaseURL;
  std::string PatchInfo = "默认补丁包更新公告";

  const PatchList& Patches() const { return patches_; }
  float TotalPatchSize() const { return totalPatchSize_; }
  // Replaces the patch list (recomputing the total size).
  void SetNewPatches(PatchList patches);
  // Replaces the patch of that name, or appends it.
  void UpdatePatch(const std::string& name, const Patch& patch);
  const Patch* Find(const std::string& name) const;

  // The patches that need work, in index order: a file missing or with another digest
  // (letter case ignored), or a deletion whose file still exists. `dir` is the download folder.
  PatchList VerifyPatches(const std::filesystem::path& dir) const;
  // The server's patches the local index lacks, deletions, and newer versions, in the
  // server's order.
  static PatchList FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

  // {"Version", "PatchVersion", "PatchBaseURL", "Patches"} in this order.
  Data::Json::JObjectPtr ToJson() const;
  // The index file: Base64 of the DES cipher (default key) of the compact JSON text, written
  // through a temporary file. Read gives none when the file can't be deciphered or parsed.
  void Write(const std::filesystem::path& file) const;
  static std::optional<PatchIndex> Read(const std::filesystem::path& file, int installedVersion);

  // The default address format for patch downloads: the game-centre origin's download path.
  static std::string DefaultPatchBaseURL();

 private:
  void RecomputeSize();  // and the positions
  void RecomputePositions();
  PatchList patches_;
  std::unordered_map<std::string, size_t> positions_;  // the first entry of each name
  float totalPatchSize_ = 0;
};

// A plain file name for the download folder: not empty, no "/", "\\" or "..", not starting
// with a dot (so neither the index nor a hidden file can be overwritten).
bool IsSafePatchName(const std::string& name);
// `format` with {0} and {1} replaced; none when it holds any other brace.
std::optional<std::string> FormatPatchURL(const std::string& format, const std::string& name,
                                          int version);

}  // namespace QPlugin::Update
