// libFuzzer target of the remote-call frame reader: whatever the text, reading it returns
// (never throws) with either a reason or a kind; a frame of a request or reply kind either
// builds its record or fails with the JSON model's exception, as the client catches it; and a
// record built from a frame writes a frame that reads back as the same kind. The first byte
// picks whether the rest arrives plain or enciphered (then it is enciphered first, so that the
// JSON behind valid cipher text is reached too, and also read as cipher text as it is).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "backend/rpc/RPCFrame.h"
#include "backend/rpc/RPCReq.h"
#include "backend/rpc/RPCResp.h"
#include "foundation/security/AESUtil.h"

using namespace QPlugin::RPC;

namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

void Check(bool ok) {
  if (!ok) std::abort();
}

void Exercise(const FrameRead& read, std::string_view key, std::string_view iv) {
  Check(read.error.empty() || read.frame == nullptr);
  if (!read.frame) return;
  try {
    if (read.type == FrameType::Req || read.type == FrameType::Push) {
      auto req = RPCReq::FromFrame(
          read.frame, read.type == FrameType::Req ? OnRPCResp([](const RPCResp&) {}) : OnRPCResp());
      FrameRead again = ReadFrame(WriteFrame(req->ToJson(), key, iv), key, iv);
      Check(again.type == read.type);
      req->RetError("e", read.frame->At("P"));
    } else if (read.type == FrameType::Resp) {
      auto req = std::make_shared<RPCReq>(read.frame->At("ID")->AsInt(), "M.m", nullptr,
                                          [](const RPCResp&) {});
      RPCResp resp = RPCResp::FromFrame(req, read.frame);
      FrameRead again = ReadFrame(WriteFrame(resp.ToJson(), key, iv), key, iv);
      Check(again.type == FrameType::Resp);
    }
  } catch (const std::exception&) {
    // A member of the wrong kind: the client logs the frame as unreadable.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool enciphered = data[0] & 1;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!enciphered) {
    Exercise(ReadFrame(rest, "", ""), "", "");
    return 0;
  }
  Exercise(ReadFrame(rest, kKey, kIv), kKey, kIv);
  std::string wire;
  try {
    wire = QPlugin::Security::AESUtil::Encrypt(rest, kKey, kIv);
  } catch (const std::exception&) {
    return 0;  // not UTF-8 text: the client never sends it
  }
  Exercise(ReadFrame(wire, kKey, kIv), kKey, kIv);
  return 0;
}
