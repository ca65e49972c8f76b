/*
 * Writes files through the AES and DES helpers into a temporary folder, then checks both the
 * stored form and what reading returns. AES files hold Base64 for text and bytes alike, whereas
 * DES uses Base64 for text and raw cipher bytes for the byte form, so writing and reading one DES
 * file must use the same form. FileBytes moves content without any cipher, which lets the tests
 * plant and inspect the stored bytes.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "foundation/security/AESFileUtil.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/FileBytes.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

namespace {
constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIv = "fedcba9876543210";
constexpr std::string_view kDesKey = "k7Qm2Xp9";
constexpr std::string_view kDesIv = "r3Nw8Lz5";

// Copies the bytes one to one, with no decoding or mark handling of its own, so comparisons see
// what was stored.
std::string FileText(const std::filesystem::path& path) {
  const Bytes b = FileBytes::Read(path);
  return std::string(b.begin(), b.end());
}
}  // namespace

TEST(AESFileUtil, WritesBase64TextAndReadsItBack) {
  testing_support::TempFolder dir;
  AESFileUtil::WriteAllText(dir / "a.txt", "hello world", kAesKey, kAesIv);
  EXPECT_EQ(FileText(dir / "a.txt"), "/K3iSpCH7oTCK0GJ5b1Fpw==");
  EXPECT_EQ(AESFileUtil::ReadAllText(dir / "a.txt", kAesKey, kAesIv), "hello world");

  const Bytes plain = {1, 2, 3};
  AESFileUtil::WriteAllBytes(dir / "b.bin", plain, kAesKey, kAesIv);
  // Three plain bytes are padded to one 16-byte block, which Base64 writes as 24 characters.
  EXPECT_EQ(FileText(dir / "b.bin").size(), 24u);  // Base64 text, not raw bytes
  EXPECT_EQ(AESFileUtil::ReadAllBytes(dir / "b.bin", kAesKey, kAesIv), plain);
}

TEST(AESFileUtil, TextReadsHonourAByteOrderMark) {
  testing_support::TempFolder dir;
  const std::string cipher = "/K3iSpCH7oTCK0GJ5b1Fpw==";
  // The mark has to go before Base64 decoding, as its bytes lie outside the alphabet.
  FileBytes::Write(dir / "bom8.txt", "\xEF\xBB\xBF" + cipher);
  EXPECT_EQ(AESFileUtil::ReadAllText(dir / "bom8.txt", kAesKey, kAesIv), "hello world");
  std::string utf16 = "\xFF\xFE";
  // A zero byte after each ASCII character gives UTF-16 little-endian, as the FF FE mark
  // announces.
  for (char c : cipher) {
    utf16 += c;
    utf16 += '\0';
  }
  FileBytes::Write(dir / "bom16.txt", utf16);
  EXPECT_EQ(AESFileUtil::ReadAllText(dir / "bom16.txt", kAesKey, kAesIv), "hello world");
}

TEST(AESFileUtil, MissingFilesAndBadContentThrow) {
  testing_support::TempFolder dir;
  EXPECT_THROW(AESFileUtil::ReadAllText(dir / "none.txt", kAesKey, kAesIv), FileError);
  // Without the space nine characters remain, no multiple of four, so this fails as Base64 before
  // the key matters.
  FileBytes::Write(dir / "bad.txt", std::string_view("not base64"));
  EXPECT_THROW(AESFileUtil::ReadAllText(dir / "bad.txt", kAesKey, kAesIv), FormatError);
  // Missing parent folders are not created; the write fails instead.
  EXPECT_THROW(AESFileUtil::WriteAllText(dir / "no" / "such" / "folder.txt", "x", kAesKey, kAesIv),
               FileError);
}

TEST(DESFileUtil, TextAndByteForms) {
  testing_support::TempFolder dir;
  DESFileUtil::WriteAllText(dir / "t.txt", "hello world", kDesKey, kDesIv);
  EXPECT_EQ(FileText(dir / "t.txt"), "PJRXmvZrM1UguKWnG3Rt8g==");
  EXPECT_EQ(DESFileUtil::ReadAllText(dir / "t.txt", kDesKey, kDesIv), "hello world");

  const Bytes plain = {0, 0, 7};
  DESFileUtil::WriteAllBytes(dir / "b.bin", plain, kDesKey, kDesIv);
  EXPECT_EQ(FileBytes::Read(dir / "b.bin").size(), 8u);  // raw cipher bytes
  EXPECT_EQ(DESFileUtil::ReadAllBytes(dir / "b.bin", kDesKey, kDesIv), plain);
  EXPECT_THROW(DESFileUtil::ReadAllBytes(dir / "none.bin", kDesKey, kDesIv), FileError);
}

TEST(DESFileUtil, DefaultFormsEncipherAndDecipherFiles) {
  testing_support::TempFolder dir;
  const std::string json = "{\"QGameAppID\":\"42\",\"Name\":\"\xE4\xBD\xA0\xE5\xA5\xBD\"}";
  FileBytes::Write(dir / "plain.json", "\xEF\xBB\xBF" + json);  // an editor's BOM is dropped
  DESFileUtil::DefaultEncrypt(dir / "plain.json", dir / "cipher.txt");
  // Equality shows that the mark was left out before enciphering and that the file holds exactly
  // the text DefaultEncrypt returns.
  EXPECT_EQ(FileText(dir / "cipher.txt"), DESUtil::DefaultEncrypt(json));
  EXPECT_EQ(DESFileUtil::DefaultRead(dir / "cipher.txt"), json);
  DESFileUtil::DefaultDecrypt(dir / "cipher.txt", dir / "back.json");
  // FileText would show a mark, so this also proves that DefaultDecrypt writes none.
  EXPECT_EQ(FileText(dir / "back.json"), json);
  DESFileUtil::DefaultWrite(dir / "w.txt", "abc");
  EXPECT_EQ(DESFileUtil::DefaultRead(dir / "w.txt"), "abc");
}

TEST(FileBytes, ReplacesAnExistingFileAndLeavesNoTemporary) {
  testing_support::TempFolder dir;
  FileBytes::Write(dir / "f.txt", std::string_view("first, longer content"));
  // The second content is shorter on purpose: a write that did not truncate would leave the tail
  // of the first.
  FileBytes::Write(dir / "f.txt", std::string_view("second"));
  EXPECT_EQ(FileText(dir / "f.txt"), "second");
  EXPECT_FALSE(std::filesystem::exists(dir / "f.txt.tmp"));
}
