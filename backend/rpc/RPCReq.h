// One remote call: a request that wants a reply ("Req") or a one-way message ("Push"), either
// sent by this client or received from the server. A received request is answered through
// RetSuccess or RetError, at once or later; the client sets OnResp so that the answer goes back
// as a "Resp" frame (a received push has no OnResp, so answering it does nothing).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace QPlugin::RPC {

class RPCReq;
class RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;
using OnRPCResp = std::function<void(const RPCResp&)>;
using OnRPCReq = std::function<void(const RPCReqPtr&)>;

class RPCReq : public Data::Json::IToJson, public std::enable_shared_from_this<RPCReq> {
 public:
  RPCReq(int id, std::string action, Data::Json::JObjectPtr param, OnRPCResp onResp = {});

  // From a received "Req" or "Push" frame: "ID" (read as an int), "A" (as a text) and "P" (as
  // an object, an empty one when absent). Throws the JSON model's exceptions when "ID" or "A"
  // can't be read that way.
  static RPCReqPtr FromFrame(const Data::Json::JObjectPtr& frame, OnRPCResp onResp = {});

  int ID() const { return id_; }
  const std::string& Action() const { return action_; }
  const Data::Json::JObjectPtr& Param() const { return param_; }
  bool NeedResp() const { return static_cast<bool>(OnResp); }

  // {"T": "Req" or "Push", "ID", "A", "P" when there are parameters}.
  Data::Json::JObjectPtr ToJson() override;

  // Answer a received request (nothing happens for a push).
  void RetSuccess(Data::Json::JTokenPtr ret = nullptr);
  void RetError(std::string error, Data::Json::JTokenPtr ret = nullptr);

  OnRPCResp OnResp;
  double StartTime = 0;  // real seconds since start when it was sent

 private:
  int id_;
  std::string action_;
  Data::Json::JObjectPtr param_;
};

}  // namespace QPlugin::RPC
