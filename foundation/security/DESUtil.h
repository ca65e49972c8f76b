// Single DES in CBC mode with PKCS #7 padding (always 1 to 8 bytes added, checked and removed
// on deciphering). Key and IV are 8 ASCII characters each; a weak or semi-weak key is refused.
// The text forms carry Base64 cipher text, the byte forms raw cipher bytes. Failures throw
// (CryptoError, FormatError); nothing here catches them.
#pragma once

#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {

class DESUtil {
 public:
  static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
  static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);

  static std::string DefaultEncrypt(std::string_view text);
  static Bytes DefaultEncrypt(const Bytes& bytes);
  static std::string DefaultDecrypt(std::string_view text);
  static Bytes DefaultDecrypt(const Bytes& bytes);
};

}  // namespace QPlugin::Security
