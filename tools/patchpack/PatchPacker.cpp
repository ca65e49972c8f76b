/*
 * Turns each regular file under the input folder into a zip of its own in the output folder, then
 * writes the JSON reply that lists them. Pack reads all the files into memory first; for each one
 * BundleName derives the archive's name, WriteBundle writes and closes the archive, and only then
 * are its size and digest taken. Errors travel as exceptions, so a failed bundle stops the run
 * before check.json is written.
 */
#include "tools/patchpack/PatchPacker.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/io/ResourceKind.h"
#include "engine/json/Json.h"
#include "foundation/security/MD5Util.h"

namespace patchpack {
namespace fs = std::filesystem;
using namespace QPlugin::Data::Json;

namespace {

constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest zip time

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The logical path of a resource file: its path without the kind's extension.
std::string LogicalPath(const std::string& relative) {
  std::string file = fs::path(relative).filename().string();
  engine::ResourceKind kind = engine::KindOfFile(file);
  // The length test is strict, so a file named by nothing but an extension keeps its name.
  for (std::string_view ext : engine::ExtensionsOf(kind))
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
      return relative.substr(0, relative.size() - ext.size());
  return relative;
}

std::string BundleName(const std::string& relative) {
  // 11 is the length of ".scene.json": "Menu.scene.json" has 15 characters, so the first 4 remain.
  // The folder is dropped, so equally named scenes in two folders get the same name, which Pack
  // rejects.
  if (relative.size() > 11 && relative.ends_with(".scene.json"))
    return fs::path(relative).filename().string().substr(
        0, fs::path(relative).filename().string().size() - 11);
  std::string key;
  for (char c : LogicalPath(relative)) key += c == '/' ? std::string("_!_") : std::string(1, c);
  return key;
}

void WriteBundle(const fs::path& target, const std::string& entryName, const std::string& bytes) {
  int error = 0;
  zip_t* archive = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot create " + target.string());
  // libzip takes the buffer without copying; it must live until zip_close.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  zip_int64_t index =
      source ? zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A successful zip_file_add hands the source to the archive; after a failure it still belongs
    // to this function and has to be freed here.
    if (source) zip_source_free(source);
    zip_discard(archive);
    throw std::runtime_error("cannot add " + entryName + " to " + target.string());
  }
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open, hence the discard. The message is copied first
    // because its text belongs to the archive.
    std::string message = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write " + target.string() + ": " + message);
  }
}

}  // namespace

std::vector<std::string> Pack(const Options& o) {
  if (!fs::is_directory(o.input)) throw std::runtime_error("not a folder: " + o.input.string());
  fs::create_directories(o.output);
  std::map<std::string, std::string> files;  // relative path → bytes, sorted for a stable order
  // generic_string separates folders with '/' on every platform, the character BundleName
  // replaces.
  for (const auto& e : fs::recursive_directory_iterator(o.input))
    if (e.is_regular_file())
      files[fs::relative(e.path(), o.input).generic_string()] = ReadAll(e.path());

  auto patches = MakeToken<JObject>();
  std::vector<std::string> names;
  for (const auto& [relative, bytes] : files) {
    const std::string name = BundleName(relative);
    // Tested before writing, because ZIP_TRUNCATE would replace the earlier bundle.
    if (patches->ContainsKey(name)) throw std::runtime_error("two files make the bundle " + name);
    const fs::path target = o.output / name;
    WriteBundle(target, fs::path(relative).filename().string(), bytes);
    auto patch = MakeToken<JObject>();
    patch->Set("Version", o.patchVersion);
    // Size and digest describe the finished zip, not the source file.
    patch->Set("Size", static_cast<double>(fs::file_size(target)));
    patch->Set("MD5", QPlugin::Security::MD5Util::GetMD5ForFile(target));
    patches->Set(name, patch);
    names.push_back(name);
  }
  auto p = MakeToken<JObject>();
  p->Set("Type", 2);
  p->Set("PatchVersion", o.patchVersion);
  p->Set("Info", o.info);
  p->Set("URL", o.urlFormat);
  p->Set("Patches", patches);
  auto reply = MakeToken<JObject>();
  reply->Set("P", p);
  std::ofstream(o.output / "check.json", std::ios::binary) << reply->ToString();
  return names;
}

}  // namespace patchpack
