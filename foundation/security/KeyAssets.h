// The key records ("AESKey", "DESKey" and any other key asset by name). The default records are
// built in: their texts are build settings (see CMakeLists.txt), so nothing at run time can
// change them and saved values and shipped enciphered resources stay readable. Records of other
// names come from a loader that the resource layer plugs in at start-up; without one, or when
// it has no such asset, asking for them throws CryptoError. Never log the texts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace QPlugin::Security {

struct KeyAsset {
  std::string key;
  std::string iv;
};

namespace KeyAssets {

// Reads a key asset by name ("<name>.asset.json" with the fields "key" and "iv"); none when
// there is no such asset.
using Loader = std::function<std::optional<KeyAsset>(std::string_view name)>;

// Installs the loader used for non-default names (an empty function removes it).
void SetLoader(Loader loader);

// The record named `name`: the built-in one for "AESKey" and "DESKey", else the loader's.
KeyAsset Get(std::string_view name);

}  // namespace KeyAssets

class AESKey {
 public:
  static constexpr std::string_view DEFAULT_NAME = "AESKey";
  static std::string DefaultKey();
  static std::string DefaultIV();
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
};

class DESKey {
 public:
  static constexpr std::string_view DEFAULT_NAME = "DESKey";
  static std::string DefaultKey();
  static std::string DefaultIV();
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);
};

}  // namespace QPlugin::Security
