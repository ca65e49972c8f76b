// Whole-file reads and replacing writes for the file forms of the ciphers. A write goes to a
// temporary file beside the target and is renamed over it, so a failed write never leaves a
// half-written target. Failures throw FileError naming the path.
#pragma once

#include <filesystem>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security::FileBytes {

Bytes Read(const std::filesystem::path& path);
void Write(const std::filesystem::path& path, const std::uint8_t* data, size_t size);
inline void Write(const std::filesystem::path& path, const Bytes& data) {
  Write(path, data.data(), data.size());
}
inline void Write(const std::filesystem::path& path, std::string_view text) {
  Write(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace QPlugin::Security::FileBytes
