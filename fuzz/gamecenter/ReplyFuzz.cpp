// libFuzzer target of the game-centre reply reader (inflate, JSON, the "E" and "P" fields):
// whatever the bytes, it returns, and with exactly one of transport error, service error or
// payload. The first byte picks how the rest arrives: as plain text, as bytes announced as a
// raw DEFLATE stream, or compressed first (so that the JSON behind a valid stream is reached).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/gamecenter/ApiReply.h"
#include "backend/gamecenter/RawDeflate.h"

using namespace QPlugin::QGameCenter;

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string compressed;
  std::string_view encoding;
  if (mode == 1) encoding = "deflate";
  if (mode == 2) {
    compressed = RawDeflate(rest);
    rest = compressed;
    encoding = "Deflate";
  }
  ApiReply reply = ReadApiReply("", rest, encoding);
  Check(!reply.netErr);
  Check(reply.err.has_value() != (reply.ret != nullptr));
  if (mode == 2 && rest.size() < 1000) {
    // The same text sent plain reads the same.
    ApiReply plain =
        ReadApiReply("", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), "");
    Check(plain.err == reply.err);
    Check((plain.ret == nullptr) == (reply.ret == nullptr));
  }
  return 0;
}
