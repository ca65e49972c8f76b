// Compression bombs made with zlib from one small buffer of zeros, fed again and again.
#include "tests/support/net/HostileBodies.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace backend::testing {

std::string RawDeflateZeros(size_t inflatedBytes) {
  z_stream z{};
  // The negative window size makes zlib write raw deflate data, without header or checksum.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::vector<unsigned char> zeros(size_t{64} << 10, 0);
  std::vector<unsigned char> chunk(size_t{64} << 10);
  std::string out;
  size_t left = inflatedBytes;
  int flush = Z_NO_FLUSH;
  // The body runs at least once, so a size of 0 still yields a finished stream. For 100 KiB it
  // feeds 64 KiB, then 36 KiB with Z_FINISH.
  do {
    const size_t n = std::min(left, zeros.size());
    left -= n;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = zeros.data();
    z.avail_in = static_cast<uInt>(n);
    // A completely filled chunk means more output may be waiting, so deflate is called again
    // before new input is set.
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      deflate(&z, flush);
      out.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - z.avail_out);
    } while (z.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&z);
  return out;
}

}  // namespace backend::testing
