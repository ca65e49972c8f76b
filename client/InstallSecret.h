// Keeps a secret the game must send again later (the account password for the next automatic
// login) out of the clear: it is enciphered (AES-256-CBC, a fresh IV each time) with a key
// made for this install on first use and kept in its own file in the data folder, so that
// neither a copied settings file nor the shipped program reveals it. Losing the key file
// loses only the sealed values: they read as empty and the player logs in again.
#pragma once

#include <string>
#include <string_view>

namespace GameClient {

class InstallSecret {
 public:
  static constexpr const char* kKeyFile = "account.key";

  // "iv.cipher" in Base64; the empty text seals to the empty text.
  static std::string Seal(std::string_view plain);
  // The plain text, or empty when `sealed` is empty, damaged or sealed with another key.
  static std::string Open(std::string_view sealed);
};

}  // namespace GameClient
