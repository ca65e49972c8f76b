/*
 * Checks MD5 digests of text, bytes and files against known values, and the comparison of digests
 * that may be absent. The large file is checked against the in-memory digest of the same content.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "foundation/security/FileBytes.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

TEST(MD5Util, GivesLowerCaseHexDigests) {
  EXPECT_EQ(MD5Util::GetMD5(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Util::GetMD5(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Util::GetMD5(TextCodec::ToBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_NE(MD5Util::GetMD5(std::string_view("Key")), MD5Util::GetMD5(std::string_view("key")));
}

TEST(MD5Util, HashesWholeFilesAndReportsMissingOnes) {
  testing_support::TempFolder dir;
  std::string big(200000, 'x');  // more than one read chunk
  FileBytes::Write(dir / "big.bin", big);
  EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "big.bin"), MD5Util::GetMD5(std::string_view(big)));
  // An empty file is valid and gives the digest of empty input; only the missing one throws.
  FileBytes::Write(dir / "empty.bin", std::string_view());
  EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "empty.bin"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_THROW(MD5Util::GetMD5ForFile(dir / "missing.bin"), FileError);
}

TEST(MD5Util, ComparesIgnoringCase) {
  const std::string digest = MD5Util::GetMD5(std::string_view("abc"));
  EXPECT_TRUE(MD5Util::EqualIgnoreCase(digest, "900150983CD24FB0D6963F7D28E17F72"));
  // One character short: a matching prefix must not count as equality.
  EXPECT_FALSE(MD5Util::EqualIgnoreCase(digest, "900150983CD24FB0D6963F7D28E17F7"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase(digest, std::nullopt));
  // Two absent values count as equal, so a true result does not prove that a digest was there.
  EXPECT_TRUE(MD5Util::EqualIgnoreCase(std::nullopt, std::nullopt));
  EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
}
