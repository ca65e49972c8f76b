// Reads a whole file for a test: its bytes, or none when it cannot be opened.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tests {

inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// As ReadFile, empty when the file cannot be opened.
inline std::string ReadFileOrEmpty(const std::filesystem::path& path) {
  return ReadFile(path).value_or(std::string());
}

}  // namespace tests
