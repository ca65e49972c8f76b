// Requests: built from frames, written as frames, answered.
#include "backend/rpc/RPCReq.h"

#include <utility>

#include "backend/rpc/RPCResp.h"

namespace QPlugin::RPC {

using namespace QPlugin::Data::Json;

RPCReq::RPCReq(int id, std::string action, JObjectPtr param, OnRPCResp onResp)
    : OnResp(std::move(onResp)), id_(id), action_(std::move(action)), param_(std::move(param)) {}

RPCReqPtr RPCReq::FromFrame(const JObjectPtr& frame, OnRPCResp onResp) {
  const int id = frame->At("ID")->AsInt();
  std::string action = frame->At("A")->AsString();
  return std::make_shared<RPCReq>(id, std::move(action), frame->At("P")->OptObject(),
                                  std::move(onResp));
}

JObjectPtr RPCReq::ToJson() {
  auto o = MakeToken<JObject>();
  o->Set("T", NeedResp() ? "Req" : "Push");
  o->Set("ID", id_);
  o->Set("A", action_);
  if (param_) o->Set("P", param_);
  return o;
}

void RPCReq::RetSuccess(JTokenPtr ret) {
  if (OnResp) OnResp(RPCResp(shared_from_this(), std::nullopt, std::move(ret), nullptr));
}

void RPCReq::RetError(std::string error, JTokenPtr ret) {
  if (OnResp) OnResp(RPCResp(shared_from_this(), std::move(error), std::move(ret), nullptr));
}

}  // namespace QPlugin::RPC
