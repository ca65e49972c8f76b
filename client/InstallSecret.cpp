#include "client/InstallSecret.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"

namespace GameClient {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

std::string RandomBytes(size_t n) {
  std::random_device device;
  std::string out(n, '\0');
  for (auto& c : out) c = static_cast<char>(device() & 0xFF);
  return out;
}

std::filesystem::path KeyPath() {
  engine::World* world = engine::World::Current();
  if (!world) return {};
  return engine::EngineIo::Of(*world).folders().data / InstallSecret::kKeyFile;
}

std::string ReadKey(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string key;
  key.resize(kKeyBytes + 1);
  in.read(key.data(), static_cast<std::streamsize>(key.size()));
  key.resize(static_cast<size_t>(in.gcount()));
  return key.size() == kKeyBytes ? key : std::string();
}

// The install's key, made and written (readable by the owner only) when there is none.
// Empty when it can be neither read nor written: nothing is then sealed or opened.
std::string Key(bool create) {
  const std::filesystem::path path = KeyPath();
  if (path.empty()) return {};
  std::string key = ReadKey(path);
  if (!key.empty() || !create) return key;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".new";
  key = RandomBytes(kKeyBytes);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    if (!out.flush()) {
      engine::LogError("[Corvel] the install key could not be written");
      return {};
    }
  }
  std::filesystem::permissions(
      temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ec);
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    engine::LogError("[Corvel] the install key could not be written");
    return {};
  }
  return key;
}

}  // namespace

std::string InstallSecret::Seal(std::string_view plain) {
  if (plain.empty()) return {};
  const std::string key = Key(true);
  if (key.empty()) return {};
  const std::string iv = RandomBytes(kIvBytes);
  using QPlugin::Security::AESUtil;
  return QPlugin::Security::Base64::Encode(reinterpret_cast<const std::uint8_t*>(iv.data()),
                                           iv.size()) +
         "." + AESUtil::Encrypt(plain, key, iv);
}

std::string InstallSecret::Open(std::string_view sealed) {
  if (sealed.empty()) return {};
  const size_t dot = sealed.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string key = Key(false);
  if (key.empty()) return {};
  try {
    const QPlugin::Security::Bytes ivBytes =
        QPlugin::Security::Base64::Decode(sealed.substr(0, dot));
    const std::string iv(ivBytes.begin(), ivBytes.end());
    if (iv.size() != kIvBytes) return {};
    return QPlugin::Security::AESUtil::Decrypt(sealed.substr(dot + 1), key, iv);
  } catch (const std::exception&) {
    engine::LogWarning("[Corvel] a saved account value could not be opened");
    return {};
  }
}

}  // namespace GameClient
