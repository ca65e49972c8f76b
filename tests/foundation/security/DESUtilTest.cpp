/*
 * Pins DES-CBC with PKCS #7 padding to known cipher texts and checks which keys, IVs and cipher
 * texts are refused. The string_view overloads carry cipher text as Base64 and the Bytes overloads
 * carry it raw. The explicit argument types therefore decide what is compared and, for bad input,
 * whether the Base64 step or the cipher step fails.
 */
#include <gtest/gtest.h>

#include "foundation/security/Base64.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

namespace {
constexpr std::string_view kKey = "k7Qm2Xp9";
constexpr std::string_view kIv = "r3Nw8Lz5";
}  // namespace

// Reference cipher texts made with another implementation of DES-CBC with PKCS #7.
TEST(DESUtil, MatchesReferenceCipherTexts) {
  EXPECT_EQ(DESUtil::Encrypt(std::string_view("hello world"), kKey, kIv),
            "PJRXmvZrM1UguKWnG3Rt8g==");
  // Empty text still fills one block with padding: 8 cipher bytes, which Base64 writes as 12
  // characters.
  EXPECT_EQ(DESUtil::Encrypt(std::string_view(""), kKey, kIv), "Eczpys6tU2g=");
  EXPECT_EQ(DESUtil::Decrypt(std::string_view("PJRXmvZrM1UguKWnG3Rt8g=="), kKey, kIv),
            "hello world");
  EXPECT_EQ(DESUtil::Decrypt(std::string_view("Eczpys6tU2g="), kKey, kIv), "");
}

TEST(DESUtil, AlwaysAddsPadding) {
  EXPECT_EQ(DESUtil::Encrypt(Bytes{}, kKey, kIv).size(), 8u);
  // Padding takes 1 to 8 bytes: 8 plain bytes need a whole extra block, while 7 need a single byte
  // and stay within one.
  EXPECT_EQ(DESUtil::Encrypt(TextCodec::ToBytes("12345678"), kKey, kIv).size(), 16u);
  EXPECT_EQ(DESUtil::Encrypt(TextCodec::ToBytes("1234567"), kKey, kIv).size(), 8u);
  const Bytes plain = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(plain, kKey, kIv), kKey, kIv), plain);
}

TEST(DESUtil, RefusesWeakAndMalformedKeys) {
  // Each key has the required 8 bytes, so it is refused for its pattern and not for its length.
  const std::string weak[] = {
      std::string(8, '\0'),  // weak whatever the parity bits
      std::string(8, '\x01'), "\x1F\x1F\x1F\x1F\x0E\x0E\x0E\x0E",
      "\x01\x1F\x01\x1F\x01\x0E\x01\x0E",  // semi-weak
  };
  for (const auto& key : weak)
    EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), key, kIv), CryptoError);
  EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), "1234567", kIv), CryptoError);
  // The length is right here, but the last byte is not ASCII.
  EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), "k7Qm2Xp\xC3", kIv), CryptoError);
  EXPECT_THROW(DESUtil::Encrypt(std::string_view("x"), kKey, "123456789"), CryptoError);
}

TEST(DESUtil, RefusesBadCipherTexts) {
  // Since padding adds at least one byte, valid cipher text is never empty, and its length is a
  // multiple of 8.
  EXPECT_THROW(DESUtil::Decrypt(Bytes{}, kKey, kIv), CryptoError);
  EXPECT_THROW(DESUtil::Decrypt(Bytes{1, 2, 3}, kKey, kIv), CryptoError);
  EXPECT_THROW(DESUtil::Decrypt(std::string_view("%%%"), kKey, kIv), FormatError);
  // One block "aaaaaaa" + 0x01; deciphering with the IV's last bit flipped turns the padding
  // byte into 0x00 (CBC XORs the IV into the first block), which is no valid padding.
  const Bytes cipher = DESUtil::Encrypt(Bytes(7, 'a'), kKey, kIv);
  std::string iv(kIv);
  iv[7] = static_cast<char>(iv[7] ^ 0x01);
  EXPECT_THROW(DESUtil::Decrypt(cipher, kKey, iv), CryptoError);
}

TEST(DESUtil, DefaultKeyIsUsableAndRoundTrips) {
  const std::string cipher = DESUtil::DefaultEncrypt("{\"VersionCode\":1}");
  EXPECT_EQ(DESUtil::DefaultDecrypt(cipher), "{\"VersionCode\":1}");
  const Bytes bytes = {9, 8, 7};
  EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(bytes)), bytes);
}
