/*
 * Enciphers and deciphers text or bytes with DES-CBC. The public forms differ only in how they
 * wrap two raw routines: text goes out through Base64 and comes back through Base64 and then UTF-8
 * decoding, while bytes pass straight through. Both raw routines validate key and IV before
 * touching the data and build a new context for each call, so calls share no cipher state here.
 * The default forms fetch the built-in DES record and delegate to the same paths.
 */
#include "foundation/security/DESUtil.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

#include "foundation/security/Base64.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

namespace QPlugin::Security {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

// nettle's block functions, with the signature its CBC driver calls.
void EncryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Lengths are checked before nettle is called, because des_set_key reads eight bytes through a
// bare pointer. The IV is only validated here; the callers copy it into their own chain buffer.
des_ctx MakeContext(std::string_view key, std::string_view iv) {
  if (key.size() != kBlock || !IsAscii(key))
    throw CryptoError("DES: the key must be 8 ASCII characters");
  if (iv.size() != kBlock || !IsAscii(iv))
    throw CryptoError("DES: the IV must be 8 ASCII characters");
  des_ctx ctx;
  if (!des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data())))
    throw CryptoError("DES: weak key refused");
  return ctx;
}

Bytes EncryptRaw(const std::uint8_t* plain, size_t size, std::string_view key,
                 std::string_view iv) {
  const des_ctx ctx = MakeContext(key, iv);
  // The pad is never zero, so the end can be found when deciphering: 13 bytes get 3 bytes of value
  // 3, and 8 bytes get a whole block of 8s.
  const size_t pad = kBlock - size % kBlock;
  Bytes out(plain, plain + size);
  out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
  std::uint8_t chain[kBlock];
  // nettle overwrites the chain buffer with the last cipher block as it goes, so it needs a
  // writable copy of the caller's IV.
  std::memcpy(chain, iv.data(), kBlock);
  cbc_encrypt(&ctx, EncryptBlocks, kBlock, chain, out.size(), out.data(), out.data());
  return out;
}

Bytes DecryptRaw(const Bytes& cipher, std::string_view key, std::string_view iv) {
  const des_ctx ctx = MakeContext(key, iv);
  // Padding makes even an empty plain text one block long, so empty input can't be valid cipher
  // text. This check also guarantees that out.back() below has a byte to read.
  if (cipher.empty() || cipher.size() % kBlock != 0)
    throw CryptoError("DES: cipher text is not whole blocks");
  Bytes out = cipher;
  std::uint8_t chain[kBlock];
  std::memcpy(chain, iv.data(), kBlock);
  cbc_decrypt(&ctx, DecryptBlocks, kBlock, chain, out.size(), out.data(), out.data());
  const std::uint8_t pad = out.back();
  // The range is checked first, so the loop can't step before the start of the last block. An
  // ending of 03 03 03 removes three bytes; 02 03 03 is refused.
  bool valid = pad >= 1 && pad <= kBlock;
  for (size_t i = 0; valid && i < pad; ++i) valid = out[out.size() - 1 - i] == pad;
  if (!valid) throw CryptoError("DES: invalid padding");
  out.resize(out.size() - pad);
  return out;
}

}  // namespace

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Base64::Encode(
      EncryptRaw(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), key, iv));
}

Bytes DESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
  return EncryptRaw(bytes.data(), bytes.size(), key, iv);
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  MakeContext(key, iv);  // a bad key is reported as such, whatever the text
  return TextCodec::DecodeUtf8(DecryptRaw(Base64::Decode(text), key, iv));
}

Bytes DESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
  return DecryptRaw(bytes, key, iv);
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  return Encrypt(text, k.key, k.iv);
}
Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  return Encrypt(bytes, k.key, k.iv);
}
std::string DESUtil::DefaultDecrypt(std::string_view text) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  return Decrypt(text, k.key, k.iv);
}
Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) {
  const KeyAsset k = KeyAssets::Get(DESKey::DEFAULT_NAME);
  return Decrypt(bytes, k.key, k.iv);
}

}  // namespace QPlugin::Security
