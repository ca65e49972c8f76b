// Whole-file reads for the I/O layer: the bytes of a file, or none when it can't be opened or
// read. No logging: callers decide whether a missing file matters.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
