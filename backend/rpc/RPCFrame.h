// Reading and writing the frames of the remote-call protocol: JSON objects sent as text, the
// compact JSON enciphered with AES to Base64 when a key and an IV are both set. The frame's
// kind is its text member "T".
#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace QPlugin::RPC {

enum class FrameType { Req, Push, Resp, Ping, Pong, Kill, Other };

struct FrameRead {
  Data::Json::JObjectPtr frame;       // the object read, or none
  FrameType type = FrameType::Other;  // Other also without a text "T", or for a root array
  std::string error;                  // non-empty: the text is not a readable frame
};

// Never throws: a text that can't be deciphered or parsed comes back with the reason.
FrameRead ReadFrame(std::string_view text, std::string_view key, std::string_view iv);

// The text to send. Throws the cipher's exceptions for a key or IV of a wrong length.
std::string WriteFrame(const Data::Json::JObjectPtr& frame, std::string_view key,
                       std::string_view iv);

}  // namespace QPlugin::RPC
