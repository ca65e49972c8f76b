/*
 * Checks AESUtil, which pads its input with zeros to whole 16-byte blocks, encrypts it and gives
 * the result as Base64; decrypting goes the other way and drops the zeros at the end. Text and
 * byte forms share these steps. Wrong key or IV lengths and malformed cipher texts throw, but a
 * wrong key of the right length goes unnoticed.
 */
#include <gtest/gtest.h>

#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

namespace {
// 16 characters, since CBC needs an IV of exactly one AES block.
constexpr std::string_view kIv = "fedcba9876543210";
}

// Reference cipher texts of "hello world" zero-padded to one block, made with another
// implementation of AES-CBC.
TEST(AESUtil, MatchesReferenceCipherTextsForEachKeyLength) {
  // Keys of 16, 24 and 32 characters, the three lengths AES knows.
  const std::pair<const char*, const char*> cases[] = {
      {"0123456789abcdef", "/K3iSpCH7oTCK0GJ5b1Fpw=="},
      {"0123456789abcdef01234567", "j1z0LqdjcLWo9pFWT3fsEA=="},
      {"0123456789abcdef0123456789abcdef", "7wPqX8+yzQuSxhgfEzi0uA=="},
  };
  for (auto [key, cipher] : cases) {
    EXPECT_EQ(AESUtil::Encrypt(std::string_view("hello world"), key, kIv), cipher) << key;
    EXPECT_EQ(AESUtil::Decrypt(std::string_view(cipher), key, kIv), "hello world") << key;
  }
}

TEST(AESUtil, PadsWithZerosOnlyUpToWholeBlocks) {
  const std::string key = "0123456789abcdef";
  // Empty input makes zero blocks; no block of pure padding is added.
  EXPECT_EQ(AESUtil::Encrypt(std::string_view(""), key, kIv), "");
  // 16 bytes fill one block exactly and become 24 Base64 characters; one byte more takes a second
  // block, and 32 bytes become 44 characters.
  EXPECT_EQ(AESUtil::Encrypt(std::string_view("0123456789abcdef"), key, kIv).size(), 24u);
  EXPECT_EQ(AESUtil::Encrypt(std::string_view("0123456789abcdefg"), key, kIv).size(), 44u);
  // Multi-byte UTF-8: 6 characters, 18 bytes, two blocks.
  const std::string chinese =
      "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE4\xBD\xA0\xE5\xA5\xBD";
  const std::string cipher = AESUtil::Encrypt(std::string_view(chinese), key, kIv);
  EXPECT_EQ(cipher.size(), 44u);
  EXPECT_EQ(AESUtil::Decrypt(std::string_view(cipher), key, kIv), chinese);
}

TEST(AESUtil, LosesTrailingZeroCharacters) {
  const std::string key = "0123456789abcdef";
  // The length is given because the literal would otherwise end at its first zero. Once padded,
  // the text's own zeros cannot be told from the padding.
  const std::string text("abc\0\0", 5);
  EXPECT_EQ(AESUtil::Decrypt(std::string_view(AESUtil::Encrypt(std::string_view(text), key, kIv)),
                             key, kIv),
            "abc");
}

TEST(AESUtil, ByteFormsCarryTheBase64TextAsBytes) {
  const std::string key = "0123456789abcdef";
  // The zero inside the data must survive; only zeros at the very end are dropped.
  const Bytes plain = {1, 2, 3, 0, 4};
  const Bytes coded = AESUtil::Encrypt(plain, key, kIv);
  const std::string text(coded.begin(), coded.end());
  EXPECT_EQ(Base64::Decode(text).size(), 16u);
  EXPECT_EQ(AESUtil::Decrypt(coded, key, kIv), plain);
}

TEST(AESUtil, RefusesBadKeysAndBadCipherTexts) {
  const std::string key = "0123456789abcdef";
  EXPECT_THROW(AESUtil::Encrypt(std::string_view("x"), "short", kIv), CryptoError);
  EXPECT_THROW(AESUtil::Encrypt(std::string_view("x"), key, "short"), CryptoError);
  // Encrypting empty text gives "", but "" cannot be decrypted, so empty text does not make the
  // round trip.
  EXPECT_THROW(AESUtil::Decrypt(std::string_view(""), key, kIv), CryptoError);  // nothing left
  // Text that is not Base64 fails in decoding, before any decryption, and so has its own exception
  // type.
  EXPECT_THROW(AESUtil::Decrypt(std::string_view("not base64!"), key, kIv), FormatError);
  EXPECT_THROW(AESUtil::Decrypt(std::string_view("AAAA"), key, kIv), CryptoError);      // 3 bytes
  EXPECT_THROW(AESUtil::Decrypt(std::string_view("AAAA"), "short", kIv), CryptoError);  // key first
}

TEST(AESUtil, AWrongKeyYieldsOtherTextWithoutFailing) {
  const std::string cipher =
      AESUtil::Encrypt(std::string_view("hello world"), "0123456789abcdef", kIv);
  std::string other;
  // Nothing in the cipher text tells whether the key fits, so a caller gets garbage here and no
  // error.
  EXPECT_NO_THROW(other = AESUtil::Decrypt(std::string_view(cipher), "fedcba9876543210", kIv));
  EXPECT_NE(other, "hello world");
}

TEST(AESUtil, DefaultKeyRoundTrips) {
  const std::string cipher = AESUtil::DefaultEncrypt("level 12");
  EXPECT_NE(cipher, "level 12");
  EXPECT_EQ(AESUtil::DefaultDecrypt(cipher), "level 12");
  // The default forms are the ordinary ones with DefaultKey and DefaultIV filled in, so both give
  // the same cipher text.
  EXPECT_EQ(cipher, AESUtil::Encrypt(std::string_view("level 12"), AESKey::DefaultKey(),
                                     AESKey::DefaultIV()));
}
