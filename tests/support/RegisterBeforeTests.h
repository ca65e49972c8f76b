// Runs a registration once before the first test of the executable: after static
// initialisation, so every component description of the linked libraries exists.
#pragma once

#include <gtest/gtest.h>

namespace tests {

class RegistrationEnvironment : public ::testing::Environment {
 public:
  explicit RegistrationEnvironment(void (*fn)()) : fn_(fn) {}
  void SetUp() override { fn_(); }

 private:
  void (*fn_)();
};

// Use at namespace scope: `const bool registered = tests::RegisterBeforeTests([] { ... });`
inline bool RegisterBeforeTests(void (*fn)()) {
  ::testing::AddGlobalTestEnvironment(new RegistrationEnvironment(fn));
  return true;
}

}  // namespace tests
