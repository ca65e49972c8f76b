/*
 * Reads whole files into memory and replaces files by writing a temporary one and renaming it. On
 * a failed write or rename the temporary file is removed, and a failure of that removal is ignored
 * so that the FileError is what the caller sees.
 */
#include "foundation/security/FileBytes.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace QPlugin::Security::FileBytes {

Bytes Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("cannot open " + path.string());
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("cannot read " + path.string());
  return data;
}

void Write(const std::filesystem::path& path, const std::uint8_t* data, size_t size) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // This scope closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing makes a late write error visible to the check below, while the old target still
    // stands.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw FileError("cannot write " + path.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw FileError("cannot replace " + path.string());
  }
}

}  // namespace QPlugin::Security::FileBytes
