// Fuzzes the enciphered settings' read path with stored texts from outside: the first byte
// picks the reader, the rest is the text found in the store. Every reader must answer with a
// value or the caller's default (logged), never crash. Also the DES text decoder of downloaded
// enciphered files, whose only allowed failures are its own error types.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/CryptoError.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/PlayerPrefsAES.h"

using QPlugin::Security::PlayerPrefsAES;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never saved: the file is only named, so nothing touches the disk.
  static engine::SettingsStore store(
      std::filesystem::path("/nonexistent-tristack-fuzz/settings.txt"));
  static engine::LogCapture quiet;
  PlayerPrefsAES::UseStore(&store);
  quiet.Clear();
  if (size == 0) return 0;
  const std::uint8_t op = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Half the inputs go in as a valid cipher of the text, to reach the typed parsers too.
  const std::string stored = (op & 0x80) ? QPlugin::Security::AESUtil::DefaultEncrypt(text) : text;
  store.SetString(PlayerPrefsAES::StoreKey("k"), stored);
  switch (op & 7) {
    case 0:
      (void)PlayerPrefsAES::GetString("k", "d");
      break;
    case 1:
      (void)PlayerPrefsAES::GetInt("k", 1);
      break;
    case 2:
      (void)PlayerPrefsAES::GetLong("k", 2);
      break;
    case 3:
      (void)PlayerPrefsAES::GetBool("k", true);
      break;
    case 4:
      (void)PlayerPrefsAES::GetFloat("k", 4);
      break;
    case 5:
      (void)PlayerPrefsAES::GetDouble("k", 5);
      break;
    case 6:
      try {
        (void)QPlugin::Security::DESUtil::DefaultDecrypt(text);
      } catch (const QPlugin::Security::CryptoError&) {
      } catch (const QPlugin::Security::FormatError&) {
      }
      break;
    default:
      try {
        (void)QPlugin::Security::Base64::Decode(text);
      } catch (const QPlugin::Security::FormatError&) {
      }
      break;
  }
  return 0;
}
