/*
 * Holds a list of patches, compares it with another list or with a folder, and stores it as an
 * enciphered file. The entries sit in an ordered list with a name-to-position map and a running
 * size beside it, and each change to the list must keep all three in step. The functions at the
 * end vet patch names and fill in the download address.
 */
#include "backend/update/PatchIndex.h"

#include <system_error>

#include "backend/gamecenter/QGameCenter.h"
#include "engine/base/Log.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/MD5Util.h"

namespace QPlugin::Update {

using namespace Data::Json;
namespace fs = std::filesystem;

PatchIndex::PatchIndex() : PatchBaseURL(DefaultPatchBaseURL()) {}

// A null json leaves the empty index with Version -1; a reply without "Version" takes
// installedVersion instead.
PatchIndex::PatchIndex(const JObjectPtr& json, int installedVersion) : PatchIndex() {
  if (!json) return;
  Version = json->At("Version")->OptInt(installedVersion);
  PatchVersion = json->At("PatchVersion")->OptInt(0);
  if (auto url = json->At("URL")->OptStringValue()) PatchBaseURL = *url;
  if (auto info = json->At("Info")->OptStringValue()) PatchInfo = *info;
  JTokenPtr patches = json->At("Patches");
  if (patches && patches->IsObject())
    for (const auto& m : patches->AsObject()->Members())
      patches_.emplace_back(m.key.str(), Patch::FromJson(m.value));
  RecomputeSize();
}

// emplace keeps the first position of a repeated name: for a, b, a the map holds a at 0 and b at
// 1. Positions stay valid between calls because entries are appended or overwritten in place,
// never removed singly.
void PatchIndex::RecomputePositions() {
  positions_.clear();
  positions_.reserve(patches_.size());
  for (size_t i = 0; i < patches_.size(); ++i) positions_.emplace(patches_[i].first, i);
}

std::string PatchIndex::DefaultPatchBaseURL() {
  return QGameCenter::QGameCenter::BASE_URL() + "/PatchDownload/{0}-{1}";
}

void PatchIndex::SetNewPatches(PatchList patches) {
  patches_ = std::move(patches);
  RecomputeSize();
}

// Constant time, so that a walk over thousands of entries stays linear.
void PatchIndex::UpdatePatch(const std::string& name, const Patch& patch) {
  // The old size must come off before the entry is overwritten: with a total of 10, replacing a
  // patch of size 4 by one of 6 gives 12. Deletions count for nothing on either side.
  if (auto it = positions_.find(name); it != positions_.end()) {
    Patch& p = patches_[it->second].second;
    if (!p.NeedDelete()) totalPatchSize_ -= p.Size;
    p = patch;
  } else {
    positions_.emplace(name, patches_.size());
    patches_.emplace_back(name, patch);
  }
  if (!patch.NeedDelete()) totalPatchSize_ += patch.Size;
}

// The pointer leads into patches_, so it must not be kept across SetNewPatches or an UpdatePatch
// that appends.
const Patch* PatchIndex::Find(const std::string& name) const {
  auto it = positions_.find(name);
  return it == positions_.end() ? nullptr : &patches_[it->second].second;
}

void PatchIndex::RecomputeSize() {
  totalPatchSize_ = 0;
  for (const auto& [n, p] : patches_)
    if (!p.NeedDelete()) totalPatchSize_ += p.Size;
  RecomputePositions();
}

PatchList PatchIndex::VerifyPatches(const fs::path& dir) const {
  PatchList out;
  for (const auto& [name, p] : patches_) {
    std::error_code ec;
    const fs::path file = dir / name;
    // The name is tested first, so an unsafe one never reaches the disk and counts as a file that
    // does not exist: bad for a download, already satisfied for a deletion. With ec, a file that
    // can't be examined also counts as missing instead of throwing.
    const bool exists = IsSafePatchName(name) && fs::is_regular_file(file, ec);
    bool bad;
    if (p.NeedDelete()) {
      bad = exists;
    } else {
      bad = !exists ||
            !Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(file), p.MD5);
    }
    if (bad) out.emplace_back(name, p);
  }
  return out;
}

PatchList PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
  PatchList out;
  for (const auto& [name, p] : server.patches_) {
    const Patch* mine = local.Find(name);
    // An equal version is skipped: local 3 against server 3 is left out, server 4 is taken.
    // Deletions are taken whatever the local version.
    if (!mine || p.NeedDelete() || p.Version > mine->Version) out.emplace_back(name, p);
  }
  return out;
}

JObjectPtr PatchIndex::ToJson() const {
  auto o = MakeToken<JObject>();
  o->Set("Version", Version);
  o->Set("PatchVersion", PatchVersion);
  o->Set("PatchBaseURL", PatchBaseURL);
  auto list = MakeToken<JObject>();
  for (const auto& [name, p] : patches_) list->Set(name, p.ToJson());
  o->Set("Patches", list);
  return o;
}

void PatchIndex::Write(const fs::path& file) const {
  Security::DESFileUtil::WriteAllText(file, ToJson()->ToString(), Security::DESKey::DefaultKey(),
                                      Security::DESKey::DefaultIV());
}

// Each failure, from deciphering to parsing, ends in nullopt, which UpdateManager::Init treats
// like the index of another installation.
std::optional<PatchIndex> PatchIndex::Read(const fs::path& file, int installedVersion) {
  try {
    std::string text = Security::DESFileUtil::ReadAllText(file, Security::DESKey::DefaultKey(),
                                                          Security::DESKey::DefaultIV());
    JObjectPtr json = JObject::Parse(text);
    if (!json) throw JsonException("not an object");
    return PatchIndex(json, installedVersion);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[Update] the patch index can't be read: ") + e.what());
    return std::nullopt;
  }
}

bool IsSafePatchName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// With "/PatchDownload/{0}-{1}", name "a.png" and version 3, the result is
// "/PatchDownload/a.png-3". Inserted text is not scanned again, so a brace inside the name is kept
// as it is.
std::optional<std::string> FormatPatchURL(const std::string& format, const std::string& name,
                                          int version) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{') {
      if (format.compare(i, 3, "{0}") == 0) {
        out += name;
      } else if (format.compare(i, 3, "{1}") == 0) {
        out += std::to_string(version);
      } else {
        return std::nullopt;
      }
      // Together with the loop's own step this passes the whole placeholder, so a closing brace
      // met by the loop is a stray one.
      i += 2;
    } else if (c == '}') {
      return std::nullopt;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace QPlugin::Update
