/*
 * Resolves a key record by name, trying the two built-in names first and then the installed
 * loader. The AESKey and DESKey accessors each fetch a record through Get and return one half of
 * it.
 */
#include "foundation/security/KeyAssets.h"

#include "foundation/security/BuildKeys.h"
#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {
namespace KeyAssets {
namespace {

// The one plug-in point the resource layer fills; main thread only.
Loader& TheLoader() {
  // Created on first use, so a loader can be installed even during static initialisation.
  static Loader loader;
  return loader;
}

}  // namespace

void SetLoader(Loader loader) {
  TheLoader() = std::move(loader);
}

KeyAsset Get(std::string_view name) {
  // Built-in names return before the loader is consulted, so a loader can't override them.
  if (name == AESKey::DEFAULT_NAME) return {TRISTACK_BUILD_AES_KEY, TRISTACK_BUILD_AES_IV};
  if (name == DESKey::DEFAULT_NAME) return {TRISTACK_BUILD_DES_KEY, TRISTACK_BUILD_DES_IV};
  if (TheLoader()) {
    // An empty result falls through to the same exception as having no loader.
    if (auto asset = TheLoader()(name)) return *asset;
  }
  throw CryptoError("missing key asset " + std::string(name));
}

}  // namespace KeyAssets

std::string AESKey::DefaultKey() {
  return KeyAssets::Get(DEFAULT_NAME).key;
}
std::string AESKey::DefaultIV() {
  return KeyAssets::Get(DEFAULT_NAME).iv;
}
std::string AESKey::Key(std::string_view keyName) {
  return KeyAssets::Get(keyName).key;
}
std::string AESKey::IV(std::string_view keyName) {
  return KeyAssets::Get(keyName).iv;
}

std::string DESKey::DefaultKey() {
  return KeyAssets::Get(DEFAULT_NAME).key;
}
std::string DESKey::DefaultIV() {
  return KeyAssets::Get(DEFAULT_NAME).iv;
}
std::string DESKey::Key(std::string_view keyName) {
  return KeyAssets::Get(keyName).key;
}
std::string DESKey::IV(std::string_view keyName) {
  return KeyAssets::Get(keyName).iv;
}

}  // namespace QPlugin::Security
