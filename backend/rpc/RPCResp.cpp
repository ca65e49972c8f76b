// Replies: built from frames, made for connection problems, written as frames.
#include "backend/rpc/RPCResp.h"

#include <utility>

namespace QPlugin::RPC {

using namespace QPlugin::Data::Json;

RPCResp::RPCResp(RPCReqPtr req, std::optional<std::string> error, JTokenPtr ret, JObjectPtr extra,
                 bool isNetErr)
    : req_(std::move(req)),
      error_(std::move(error)),
      ret_(std::move(ret)),
      extra_(std::move(extra)),
      isNetErr_(isNetErr) {}

RPCResp RPCResp::FromFrame(RPCReqPtr req, const JObjectPtr& frame) {
  std::optional<std::string> error;
  JTokenPtr e = frame->At("E");
  if (e->IsString()) error = e->AsString();
  JObjectPtr extra;
  JTokenPtr ex = frame->At("EX");
  if (ex->IsObject()) extra = ex->AsObject();
  return RPCResp(std::move(req), std::move(error), frame->At("P"), std::move(extra));
}

RPCResp RPCResp::NetError(RPCReqPtr req, std::string error) {
  return RPCResp(std::move(req), std::move(error), nullptr, nullptr, true);
}

JObjectPtr RPCResp::ToJson() {
  auto o = MakeToken<JObject>();
  o->Set("T", "Resp");
  if (req_) o->Set("ID", req_->ID());
  if (error_) o->Set("E", *error_);
  // A result read from a frame without one is a JNone: there is nothing to send back.
  if (ret_ && !ret_->IsNone()) o->Set("P", ret_);
  if (extra_) o->Set("EX", extra_);
  return o;
}

}  // namespace QPlugin::RPC
