// The frame codec: AES (foundation/security) and the JSON model.
#include "backend/rpc/RPCFrame.h"

#include <exception>

#include "foundation/security/AESUtil.h"

namespace QPlugin::RPC {

using namespace QPlugin::Data::Json;

namespace {

FrameType TypeOf(const JObject& frame) {
  const JToken* t = frame.Find("T");
  if (!t || !t->IsString()) return FrameType::Other;
  const std::string type = t->AsString();
  if (type == "Req") return FrameType::Req;
  if (type == "Push") return FrameType::Push;
  if (type == "Resp") return FrameType::Resp;
  if (type == "Ping") return FrameType::Ping;
  if (type == "Pong") return FrameType::Pong;
  if (type == "Kill") return FrameType::Kill;
  return FrameType::Other;
}

bool Enciphered(std::string_view key, std::string_view iv) {
  return !key.empty() && !iv.empty();
}

}  // namespace

FrameRead ReadFrame(std::string_view text, std::string_view key, std::string_view iv) {
  FrameRead out;
  try {
    std::string plain;
    if (Enciphered(key, iv)) {
      plain = Security::AESUtil::Decrypt(text, key, iv);
      text = plain;
    }
    JTokenPtr root = JToken::Parse(text);
    if (!root) {
      out.error = "empty text";
      return out;
    }
    if (!root->IsObject()) return out;  // no "T": ignored
    out.frame = root->AsObject();
    out.type = TypeOf(*out.frame);
  } catch (const std::exception& e) {
    out.frame = nullptr;
    out.error = e.what();
    if (out.error.empty()) out.error = "unreadable text";
  }
  return out;
}

std::string WriteFrame(const JObjectPtr& frame, std::string_view key, std::string_view iv) {
  std::string text = frame->ToString();
  if (!Enciphered(key, iv)) return text;
  return Security::AESUtil::Encrypt(text, key, iv);
}

}  // namespace QPlugin::RPC
