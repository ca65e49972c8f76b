// Runs a registration once before the first test of the executable: after static
// initialisation, so every component description of the linked libraries exists. A type the
// registration named without a description fails the test program at its start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/template/ComponentRegistry.h"

namespace tests {

class RegistrationEnvironment : public ::testing::Environment {
 public:
  explicit RegistrationEnvironment(void (*fn)()) : fn_(fn) {}
  void SetUp() override {
    fn_();
    for (const std::string& type : engine::MissingComponentRecipes())
      ADD_FAILURE() << "component type " << type << " is registered without a description";
  }

 private:
  void (*fn_)();
};

// Use at namespace scope: `const bool registered = tests::RegisterBeforeTests([] { ... });`
inline bool RegisterBeforeTests(void (*fn)()) {
  ::testing::AddGlobalTestEnvironment(new RegistrationEnvironment(fn));
  return true;
}

}  // namespace tests
