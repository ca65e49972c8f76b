// The errors of the cipher, digest and encoding utilities. Nothing in this folder catches
// them except PlayerPrefsAES's reads: the caller decides what a failure means.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace QPlugin::Security {

using Bytes = std::vector<std::uint8_t>;

// A key or IV of the wrong form, a weak DES key, bad cipher text or bad padding.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text that is not Base64.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be read or written. The message names the path, never the data.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace QPlugin::Security
