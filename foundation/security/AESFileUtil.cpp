/*
 * Connects AESUtil's ciphers to whole-file reads and writes. Enciphering finishes before
 * FileBytes::Write is called, so a rejected key throws while the old file is still untouched.
 */
#include "foundation/security/AESFileUtil.h"

#include "foundation/security/AESUtil.h"
#include "foundation/security/FileBytes.h"
#include "foundation/security/TextCodec.h"

namespace QPlugin::Security {

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
  FileBytes::Write(path, AESUtil::Encrypt(text, key, iv));
}

// The file's bytes become text first, which deals with a byte-order mark that the strict Base64
// decoder would reject as an invalid character.
std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
  return AESUtil::Decrypt(TextCodec::DecodeFileText(FileBytes::Read(path)), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                                std::string_view key, std::string_view iv) {
  FileBytes::Write(path, AESUtil::Encrypt(bytes, key, iv));
}

// The bytes go straight to the Base64 decoder, with no byte-order mark handling.
Bytes AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                std::string_view iv) {
  return AESUtil::Decrypt(FileBytes::Read(path), key, iv);
}

}  // namespace QPlugin::Security
