/*
 * Checks Base64 in both directions against fixed pairs, then the white space Decode tolerates and
 * the malformed texts it must refuse with FormatError.
 */
#include <gtest/gtest.h>

#include "foundation/security/Base64.h"
#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

TEST(Base64, EncodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, coded] : cases) {
    EXPECT_EQ(Base64::Encode(TextCodec::ToBytes(plain)), coded) << plain;
    EXPECT_EQ(Base64::Decode(coded), TextCodec::ToBytes(plain)) << coded;
  }
}

TEST(Base64, UsesPlusAndSlashAndSkipsWhiteSpaceWhenDecoding) {
  // These 24 bits split into 62, 63, 62, 63, the two values for which Base64 alphabets differ.
  const Bytes high = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), TextCodec::ToBytes("foobar"));
}

// The list covers wrong lengths, misplaced padding, data after the padding and characters outside
// the alphabet.
TEST(Base64, RejectsMalformedText) {
  for (const char* bad :
       {"Zg=", "Z", "Zm9", "Z===", "=Zg=", "Zm=v", "Zg==Zg==", "Zm9v!", "Zg==a", "Zm9v-_"}) {
    EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
  }
}
