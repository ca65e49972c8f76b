/*
 * Computes MD5 digests of memory or files and renders them as hex text. Each entry point
 * initialises its own context, feeds it, and hands it to one shared finishing step.
 */
#include "foundation/security/MD5Util.h"

#include <nettle/md5.h>

#include <fstream>

namespace QPlugin::Security {
namespace {

std::string Finish(md5_ctx& ctx) {
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, sizeof digest, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_SIZE);
  for (std::uint8_t b : digest) {
    // High nibble first, so the byte 0x3F becomes "3f" and leading zeros are kept.
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
  return Finish(ctx);
}

std::string MD5Util::GetMD5(const Bytes& bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), bytes.data());
  return Finish(ctx);
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw FileError("cannot open " + filePath.string());
  md5_ctx ctx;
  md5_init(&ctx);
  char buffer[64 * 1024];
  // The last read usually comes up short and sets the fail state, but gcount still tells how many
  // bytes arrived, so they are hashed before the loop ends.
  while (in) {
    in.read(buffer, sizeof buffer);
    md5_update(&ctx, static_cast<size_t>(in.gcount()),
               reinterpret_cast<const std::uint8_t*>(buffer));
  }
  // Reaching the end sets eof and fail but not bad, so only a real read error throws.
  if (in.bad()) throw FileError("cannot read " + filePath.string());
  return Finish(ctx);
}

bool MD5Util::EqualIgnoreCase(std::optional<std::string_view> thiz,
                              std::optional<std::string_view> other) {
  if (!thiz || !other) return !thiz && !other;
  if (thiz->size() != other->size()) return false;
  for (size_t i = 0; i < thiz->size(); ++i)
    if (Lower((*thiz)[i]) != Lower((*other)[i])) return false;
  return true;
}

}  // namespace QPlugin::Security
