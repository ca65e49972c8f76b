// Reply bodies that hurt a careless client: a raw DEFLATE stream (no zlib header, as the
// game centre's replies) that inflates to far more than it weighs.
#pragma once

#include <cstddef>
#include <string>

namespace backend::testing {

// A raw DEFLATE stream of `inflatedBytes` zero bytes, made without holding them (about a
// thousandth of that in size).
std::string RawDeflateZeros(size_t inflatedBytes);

}  // namespace backend::testing
