// AES-CBC (128, 192 or 256 bits by the key's length) over UTF-8 texts and bytes, with zero
// padding: zero bytes fill the last block (nothing is added when the input already fills whole
// blocks or is empty), and deciphering drops every trailing zero byte. The cipher text is
// Base64; the byte forms carry that Base64 text as its bytes. Zero padding carries no check,
// so a wrong key of the right length deciphers to unrelated bytes rather than failing.
// Failures throw (CryptoError, FormatError); nothing here catches them.
#pragma once

#include <string>
#include <string_view>

#include "foundation/security/CryptoError.h"

namespace QPlugin::Security {

class AESUtil {
 public:
  // Base64 of the cipher of UTF-8(data). The empty text enciphers to the empty text.
  static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
  // The bytes of the Base64 text of the cipher of `data`.
  static Bytes Encrypt(const Bytes& data, std::string_view key, std::string_view iv);
  // Base64-decode, decipher, drop trailing zero bytes, decode as UTF-8.
  static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
  // `data` is Base64 text as bytes; returns the deciphered bytes without trailing zeros.
  static Bytes Decrypt(const Bytes& data, std::string_view key, std::string_view iv);

  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);

  // The raw cipher, for callers that frame bytes themselves.
  static Bytes EncryptRaw(const std::uint8_t* plain, size_t size, std::string_view key,
                          std::string_view iv);
  static Bytes DecryptRaw(const Bytes& cipher, std::string_view key, std::string_view iv);
};

}  // namespace QPlugin::Security
