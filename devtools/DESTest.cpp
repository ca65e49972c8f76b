/*
 * Runs DES in either direction on texts held in the component's fields, timing the call and
 * logging the outcome. The two methods share key and iv but not their results: what Encry logs
 * must be put into toDecry by hand before Decry can read it.
 */
#include "devtools/DESTest.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/security/DESUtil.h"

using QPlugin::Security::DESUtil;

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds, cut off rather than rounded: 1.9 ms gives 1. The steady clock isn't moved by
// changes to the system time.
long long MillisSince(Clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

}  // namespace

// Out of line, so that registering the type links this file and its description.
DESTest::~DESTest() = default;

void DESTest::Encry() {
  const auto start = Clock::now();
  try {
    const std::string result = DESUtil::Encrypt(toEncry, key, iv);
    // The time is read before the result is logged, so writing a long text doesn't count.
    engine::LogInfo("[DESTest] Encry " + std::to_string(MillisSince(start)) + " ms");
    engine::LogInfo(result);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[DESTest] Encry failed: ") + e.what());
  }
}

void DESTest::Decry() {
  const auto start = Clock::now();
  try {
    const std::string result = DESUtil::Decrypt(toDecry, key, iv);
    engine::LogInfo("[DESTest] Decry " + std::to_string(MillisSince(start)) + " ms");
    engine::LogInfo(result);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[DESTest] Decry failed: ") + e.what());
  }
}

ENGINE_COMPONENT(DESTest, "DESTest")
    .field("key", &DESTest::key)
    .field("iv", &DESTest::iv)
    .field("toEncry", &DESTest::toEncry)
    .field("toDecry", &DESTest::toDecry)
    .method("Encry", &DESTest::Encry)
    .method("Decry", &DESTest::Decry);
