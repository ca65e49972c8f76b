// What one game-centre call ends with: exactly one of a transport error, a service error or
// the payload. ReadApiReply turns a finished transfer into it:
//   - a transport or HTTP failure: that text as the transport error;
//   - a body that is not a JSON object (empty, malformed, another root, a damaged or
//     oversized DEFLATE stream): "Response format error!" as the service error;
//   - an object whose "E" is a text: that text as the service error;
//   - otherwise its "P" as the payload (a JNone when the object has none).
// No body, however malformed or large, makes it throw.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace QPlugin::QGameCenter {

struct ApiReply {
  std::optional<std::string> netErr;
  std::optional<std::string> err;
  Data::Json::JTokenPtr ret;
};

inline constexpr std::string_view RESPONSE_FORMAT_ERROR = "Response format error!";
// The largest reply text read (after inflating); anything longer is a format error.
inline constexpr size_t MAX_REPLY_TEXT = size_t{16} << 20;

// `transportError` empty on success; `contentEncoding` is the reply's header ("deflate":
// the body is a raw DEFLATE stream, as the requests are).
ApiReply ReadApiReply(std::string_view transportError, std::string_view body,
                      std::string_view contentEncoding);

}  // namespace QPlugin::QGameCenter
