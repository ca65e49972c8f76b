/*
 * Connects DESUtil's ciphers to whole files in three layers. The methods that take a key do the
 * file work, DefaultWrite and DefaultRead supply the stored key and IV to the text pair, and
 * DefaultEncrypt and DefaultDecrypt build on those to go from file to file.
 */
#include "foundation/security/DESFileUtil.h"

#include "foundation/security/DESUtil.h"
#include "foundation/security/FileBytes.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

namespace QPlugin::Security {

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text,
                               std::string_view key, std::string_view iv) {
  FileBytes::Write(path, DESUtil::Encrypt(text, key, iv));
}

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
  return DESUtil::Decrypt(TextCodec::DecodeFileText(FileBytes::Read(path)), key, iv);
}

// These files are not interchangeable with those of WriteAllText, whose content is Base64 text;
// read them back with ReadAllBytes.
void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                                std::string_view key, std::string_view iv) {
  FileBytes::Write(path, DESUtil::Encrypt(bytes, key, iv));
}

Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                std::string_view iv) {
  return DESUtil::Decrypt(FileBytes::Read(path), key, iv);
}

void DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  WriteAllText(path, text, k.key, k.iv);
}

std::string DESFileUtil::DefaultRead(const std::filesystem::path& path) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  return ReadAllText(path, k.key, k.iv);
}

// The source is read completely before the target is written, so both paths may name the same
// file.
void DESFileUtil::DefaultEncrypt(const std::filesystem::path& path,
                                 const std::filesystem::path& target) {
  DefaultWrite(target, TextCodec::DecodeFileText(FileBytes::Read(path)));
}

// The target is written only once deciphering has succeeded; a failure throws first and leaves it
// as it was.
void DESFileUtil::DefaultDecrypt(const std::filesystem::path& path,
                                 const std::filesystem::path& target) {
  FileBytes::Write(target, DefaultRead(path));
}

}  // namespace QPlugin::Security
