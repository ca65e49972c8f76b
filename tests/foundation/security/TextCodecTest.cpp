/*
 * Checks the decoding of UTF-8, where invalid parts are replaced, and of file content, whose byte
 * order mark selects the encoding.
 */
#include <gtest/gtest.h>

#include "foundation/security/TextCodec.h"

using namespace QPlugin::Security;

TEST(TextCodec, ReplacesInvalidUtf8AndKeepsValidText) {
  // EF BF BD is the replacement character U+FFFD. Overlong and surrogate forms give one for each
  // byte, as they are invalid from the second byte on, while the cut-off E4 BD is a valid
  // beginning and gives one in all.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"\xE4\xBD\xA0", "\xE4\xBD\xA0"},          // valid 3-byte
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // valid 4-byte
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                                                     // stray byte
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xE4\xBD", "\xEF\xBF\xBD"},                              // truncated at the end
      {"\xE4\xBD"
       "a",
       "\xEF\xBF\xBD"
       "a"},  // truncated mid-text
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(TextCodec::DecodeUtf8(TextCodec::ToBytes(in)), out) << in;
}

TEST(TextCodec, ReadsFileTextByByteOrderMark) {
  auto bytes = [](std::string s) { return TextCodec::ToBytes(s); };
  EXPECT_EQ(TextCodec::DecodeFileText(bytes("\xEF\xBB\xBFok")), "ok");
  // The explicit length keeps the zeros, at which a plain literal would end.
  EXPECT_EQ(TextCodec::DecodeFileText(bytes(std::string("\xFF\xFEo\0k\0", 6))), "ok");
  EXPECT_EQ(TextCodec::DecodeFileText(bytes(std::string("\xFE\xFF\0o\0k", 6))), "ok");
  // The UTF-32 mark begins with the UTF-16 one, so the longer must be tried first.
  EXPECT_EQ(TextCodec::DecodeFileText(bytes(std::string("\xFF\xFE\0\0o\0\0\0", 8))), "o");
  // A surrogate pair in UTF-16 becomes one 4-byte UTF-8 character.
  EXPECT_EQ(TextCodec::DecodeFileText(bytes(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6))),
            "\xF0\x9F\x98\x80");
  EXPECT_EQ(TextCodec::DecodeFileText(bytes("no mark")), "no mark");
}
