/*
 * Tries the AES cipher in two steps joined by a field: Encry reads toEncry and leaves its result
 * in toDecry, where Decry picks it up. Both use the same default key and vector, which is what
 * lets one read the other's output. Standard exceptions from the cipher or the parser end in the
 * error log.
 */
#include "devtools/AESTest.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/json/JObject.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/KeyAssets.h"

using QPlugin::Security::AESKey;
using QPlugin::Security::AESUtil;

namespace {

using Clock = std::chrono::steady_clock;

std::string Millis(Clock::time_point since) {
  return std::to_string(
             std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count()) +
         " ms";
}

}  // namespace

// Out of line, so that registering the type links this file and its description.
AESTest::~AESTest() = default;

void AESTest::Encry() {
  const auto start = Clock::now();
  try {
    std::string result = AESUtil::Encrypt(toEncry, AESKey::DefaultKey(), AESKey::DefaultIV());
    engine::LogInfo("[AESTest] Encry " + Millis(start));
    engine::LogInfo(result);
    // Moved only after it has been logged; when Encrypt throws, toDecry keeps its earlier text.
    toDecry = std::move(result);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[AESTest] Encry failed: ") + e.what());
  }
}

void AESTest::Decry() {
  const auto start = Clock::now();
  std::string text;
  try {
    text = AESUtil::Decrypt(toDecry, AESKey::DefaultKey(), AESKey::DefaultIV());
  } catch (const std::exception& e) {
    engine::LogError(std::string("[AESTest] Decry failed: ") + e.what());
    // After a failure there is no deciphered text to log or parse.
    return;
  }
  engine::LogInfo("[AESTest] Decry " + Millis(start));
  engine::LogInfo(text);
  // The parse has its own try and comes after the logging, so a text that isn't JSON is still
  // shown. The parsed object is dropped.
  try {
    (void)QPlugin::Data::Json::JObject::Parse(text);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[AESTest] ") + e.what());
  }
}

ENGINE_COMPONENT(AESTest, "AESTest")
    .field("toEncry", &AESTest::toEncry)
    .field("toDecry", &AESTest::toDecry)
    .method("Encry", &AESTest::Encry)
    .method("Decry", &AESTest::Decry);
