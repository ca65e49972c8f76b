/*
 * Checks that a form keeps its fields in the order they were added and writes them as a
 * URL-encoded body, and that the AES helpers append enciphered fields to it.
 */
#include <gtest/gtest.h>

#include "foundation/security/AESUtil.h"
#include "foundation/security/WWWForm.h"
#include "foundation/security/WWWFormAESExtention.h"

using namespace QPlugin;

TEST(WWWForm, KeepsFieldsInOrderAndEncodesTheBody) {
  WWWForm form;
  EXPECT_TRUE(form.Empty());
  form.AddField("b", "x y");
  form.AddField("a", std::int64_t{-5});
  // A repeated name adds another field and replaces nothing.
  form.AddField("b", "1+2=3&/\xE4\xBD\xA0~");
  ASSERT_EQ(form.Fields().size(), 3u);
  EXPECT_EQ(form.Fields()[0].name, "b");
  EXPECT_EQ(form.Fields()[1].value, "-5");
  // A space becomes "+", so a real plus needs %2B; other text is escaped by UTF-8 byte.
  EXPECT_EQ(form.Data(), "b=x+y&a=-5&b=1%2B2%3D3%26%2F%E4%BD%A0~");
}

TEST(WWWFormAESExtention, EnciphersValuesOrNamesAndValues) {
  WWWForm form;
  Security::WWWFormAESExtention::AddFieldAES(form, "P", "{\"udid\":\"x\"}");
  Security::WWWFormAESExtention::AddFieldAESAll(form, "user", "ann");
  ASSERT_EQ(form.Fields().size(), 2u);
  EXPECT_EQ(form.Fields()[0].name, "P");
  EXPECT_EQ(Security::AESUtil::DefaultDecrypt(form.Fields()[0].value), "{\"udid\":\"x\"}");
  EXPECT_EQ(Security::AESUtil::DefaultDecrypt(form.Fields()[1].name), "user");
  EXPECT_EQ(Security::AESUtil::DefaultDecrypt(form.Fields()[1].value), "ann");
}
