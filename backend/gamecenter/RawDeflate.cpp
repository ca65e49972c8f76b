// zlib with window bits -15: the raw stream without header or checksum.
#include "backend/gamecenter/RawDeflate.h"

#include <zlib.h>

#include <stdexcept>

namespace QPlugin::QGameCenter {

std::string RawDeflate(std::string_view data) {
  z_stream s{};
  if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflate: cannot start");
  std::string out(deflateBound(&s, static_cast<uLong>(data.size())), '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  s.avail_in = static_cast<uInt>(data.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate: cannot finish");
  return out;
}

std::optional<std::string> RawInflate(std::string_view data, size_t maxBytes) {
  z_stream s{};
  if (inflateInit2(&s, -15) != Z_OK) return std::nullopt;
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  s.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    s.next_out = reinterpret_cast<Bytef*>(chunk);
    s.avail_out = sizeof chunk;
    rc = inflate(&s, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    size_t produced = sizeof chunk - s.avail_out;
    if (out.size() + produced > maxBytes) {
      rc = Z_MEM_ERROR;
      break;
    }
    out.append(chunk, produced);
    if (rc == Z_OK && produced == 0 && s.avail_in == 0) {
      rc = Z_BUF_ERROR;  // input ended before the stream did
      break;
    }
  }
  bool complete = rc == Z_STREAM_END && s.avail_in == 0;
  inflateEnd(&s);
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace QPlugin::QGameCenter
