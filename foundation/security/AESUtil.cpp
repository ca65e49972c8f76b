/*
 * Layers the text and byte forms over one raw cipher: enciphering pads, runs CBC and then encodes
 * as Base64, and deciphering takes the same steps backwards. The raw functions check key and IV
 * before any cipher work, because the CBC step trusts their lengths. No state is kept between
 * calls; each run sets up its own key schedule and chaining block.
 */
#include "foundation/security/AESUtil.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/nettle-meta.h>

#include <cstring>

#include "foundation/security/Base64.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

namespace QPlugin::Security {
namespace {

constexpr size_t kBlock = AES_BLOCK_SIZE;

// Sizes are counted in bytes, not characters. Cbc treats any key that is not 16 or 24 bytes as a
// 32-byte one and copies 16 bytes of IV, so without this check it could read past the end of
// either.
void CheckKey(std::string_view key, std::string_view iv) {
  if (key.size() != 16 && key.size() != 24 && key.size() != 32)
    throw CryptoError("AES: the key must be 16, 24 or 32 bytes");
  if (iv.size() != kBlock) throw CryptoError("AES: the IV must be 16 bytes");
}

// Runs CBC over whole blocks of `data` in place, with the AES variant the key length picks.
void Cbc(bool encrypt, std::string_view key, std::string_view iv, std::uint8_t* data, size_t size) {
  const nettle_cipher& cipher = key.size() == 16   ? nettle_aes128
                                : key.size() == 24 ? nettle_aes192
                                                   : nettle_aes256;
  // Sized for AES-256, the largest of the three contexts, so one buffer serves every variant; the
  // alignment is there because nettle uses these raw bytes as a context struct.
  alignas(16) std::uint8_t ctx[sizeof(aes256_ctx)];
  // Nettle overwrites the chaining block as it runs, so it gets a copy and the caller's IV stays
  // unchanged.
  std::uint8_t chain[kBlock];
  std::memcpy(chain, iv.data(), kBlock);
  const auto* k = reinterpret_cast<const std::uint8_t*>(key.data());
  if (encrypt) {
    cipher.set_encrypt_key(ctx, k);
    cbc_encrypt(ctx, cipher.encrypt, kBlock, chain, size, data, data);
  } else {
    cipher.set_decrypt_key(ctx, k);
    cbc_decrypt(ctx, cipher.decrypt, kBlock, chain, size, data, data);
  }
}

}  // namespace

Bytes AESUtil::EncryptRaw(const std::uint8_t* plain, size_t size, std::string_view key,
                          std::string_view iv) {
  CheckKey(key, iv);
  Bytes out(plain, plain + size);
  // Rounds up to whole blocks and fills with zeros: 20 bytes become (20 + 15) / 16 * 16 = 32, 16
  // stay 16, and 0 stay 0.
  out.resize((size + kBlock - 1) / kBlock * kBlock, 0);
  if (!out.empty()) Cbc(true, key, iv, out.data(), out.size());
  return out;
}

// Zeros that belong to the data cannot be told from padding: the bytes 65, 0, 0 come back as 65
// alone. Empty cipher text, or a plain text of nothing but zeros, ends in the last throw.
Bytes AESUtil::DecryptRaw(const Bytes& cipher, std::string_view key, std::string_view iv) {
  CheckKey(key, iv);
  if (cipher.size() % kBlock != 0) throw CryptoError("AES: cipher text is not whole blocks");
  Bytes out = cipher;
  if (!out.empty()) Cbc(false, key, iv, out.data(), out.size());
  while (!out.empty() && out.back() == 0) out.pop_back();
  if (out.empty()) throw CryptoError("AES: nothing left after removing the padding");
  return out;
}

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return Base64::Encode(
      EncryptRaw(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), key, iv));
}

Bytes AESUtil::Encrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return TextCodec::ToBytes(Base64::Encode(EncryptRaw(data.data(), data.size(), key, iv)));
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  CheckKey(key, iv);  // a bad key is reported as such, whatever the text
  return TextCodec::DecodeUtf8(DecryptRaw(Base64::Decode(data), key, iv));
}

Bytes AESUtil::Decrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  CheckKey(key, iv);
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  return DecryptRaw(Base64::Decode(text), key, iv);
}

// Uses the key and IV stored under DEFAULT_NAME. DefaultDecrypt looks up the same name, so text
// made here can be read back only while that asset keeps its values.
std::string AESUtil::DefaultEncrypt(std::string_view text) {
  const KeyAsset k = KeyAssets::Get(AESKey::DEFAULT_NAME);
  return Encrypt(text, k.key, k.iv);
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
  const KeyAsset k = KeyAssets::Get(AESKey::DEFAULT_NAME);
  return Decrypt(text, k.key, k.iv);
}

}  // namespace QPlugin::Security
