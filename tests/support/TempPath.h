// A path under the system's temp folder that belongs to the running test alone: the name given,
// with the test program's pid and the running test's name put before its extension, so runs
// and tests in parallel never share a file or folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tests {

inline std::filesystem::path UniqueTempPath(std::string_view name) {
  std::string tag = "-" + std::to_string(::getpid());
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    tag += "-" + std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : tag)
      if (c == '/' || c == '.' || c == ' ') c = '-';  // parameterised names hold '/'
  }
  const std::filesystem::path given(name);
  return std::filesystem::temp_directory_path() /
         (given.stem().string() + tag + given.extension().string());
}

}  // namespace tests
