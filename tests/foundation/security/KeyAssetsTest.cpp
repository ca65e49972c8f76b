/*
 * Checks the sizes of the built-in keys, the lookup of other names through a loader and, where the
 * keys are shipped, the built-in texts against the asset files. The loader is global state shared
 * by AESKey and DESKey, so a test that sets one has to clear it again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/security/CryptoError.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssets.h"

using namespace QPlugin::Security;

TEST(KeyAssets, BuiltInKeysHaveTheirForms) {
  // AES takes keys of 128, 192 or 256 bits.
  const size_t aes = AESKey::DefaultKey().size();
  EXPECT_TRUE(aes == 16 || aes == 24 || aes == 32);
  EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
  EXPECT_EQ(DESKey::DefaultKey().size(), 8u);
  EXPECT_EQ(DESKey::DefaultIV().size(), 8u);
  EXPECT_NO_THROW(DESUtil::DefaultEncrypt("x"));  // not a weak key
  // The built-in names resolve without a loader.
  EXPECT_EQ(AESKey::Key("AESKey"), AESKey::DefaultKey());
  EXPECT_EQ(DESKey::IV("DESKey"), DESKey::DefaultIV());
}

TEST(KeyAssets, OtherNamesComeFromThePluggedInLoader) {
  // Relies on no loader being left over from an earlier test.
  EXPECT_THROW(AESKey::Key("SocketKey"), CryptoError);
  KeyAssets::SetLoader([](std::string_view name) -> std::optional<KeyAsset> {
    if (name == "SocketKey") return KeyAsset{"0123456789abcdef", "fedcba9876543210"};
    return std::nullopt;
  });
  EXPECT_EQ(AESKey::Key("SocketKey"), "0123456789abcdef");
  EXPECT_EQ(AESKey::IV("SocketKey"), "fedcba9876543210");
  // A loader that returns nullopt leads to the same error as having no loader.
  EXPECT_THROW(DESKey::Key("Other"), CryptoError);
  // An empty function removes the loader, and the key it gave before must not remain available.
  KeyAssets::SetLoader({});
  EXPECT_THROW(AESKey::Key("SocketKey"), CryptoError);
}

#ifdef TRISTACK_KEYS_ARE_SHIPPED
// The data asset files carry the same texts as a build with the shipped keys.
TEST(KeyAssets, ShippedAssetFilesMatchTheBuiltInKeys) {
  // A file that cannot be opened reads as empty text, so the searches below fail.
  auto read = [](const char* name) {
    std::ifstream in(std::string(TRISTACK_RESOURCES_DIR) + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  const std::string aes = read("AESKey.asset.json");
  EXPECT_NE(aes.find("\"key\": \"" + AESKey::DefaultKey() + "\""), std::string::npos);
  EXPECT_NE(aes.find("\"iv\": \"" + AESKey::DefaultIV() + "\""), std::string::npos);
  const std::string des = read("DESKey.asset.json");
  EXPECT_NE(des.find("\"key\": \"" + DESKey::DefaultKey() + "\""), std::string::npos);
  EXPECT_NE(des.find("\"iv\": \"" + DESKey::DefaultIV() + "\""), std::string::npos);
}
#endif
