// The reply to a request: an error text or none (success), a result token and extra data. The
// client makes replies of its own, marked IsNetErr, when the connection is missing, drops, or a
// request waits too long.
#pragma once

#include <optional>
#include <string>

#include "backend/rpc/RPCReq.h"
#include "engine/json/Json.h"

namespace QPlugin::RPC {

class RPCResp : public Data::Json::IToJson {
 public:
  RPCResp(RPCReqPtr req, std::optional<std::string> error, Data::Json::JTokenPtr ret,
          Data::Json::JObjectPtr extra, bool isNetErr = false);

  // From a received "Resp" frame: "E" when it is a text, "P" (a JNone when absent), "EX" when
  // it is an object.
  static RPCResp FromFrame(RPCReqPtr req, const Data::Json::JObjectPtr& frame);
  // The client's own reply for a connection problem: the error, nothing else, IsNetErr.
  static RPCResp NetError(RPCReqPtr req, std::string error);

  const RPCReqPtr& Req() const { return req_; }
  const std::optional<std::string>& Error() const { return error_; }
  const Data::Json::JTokenPtr& Ret() const { return ret_; }
  const Data::Json::JObjectPtr& Extra() const { return extra_; }
  bool IsNetErr() const { return isNetErr_; }
  bool Success() const { return !error_.has_value(); }

  // {"T": "Resp", "ID" (with a request), "E" (on error), "P" (with a result), "EX" (with extra)}.
  Data::Json::JObjectPtr ToJson() override;

 private:
  RPCReqPtr req_;
  std::optional<std::string> error_;
  Data::Json::JTokenPtr ret_;
  Data::Json::JObjectPtr extra_;
  bool isNetErr_;
};

}  // namespace QPlugin::RPC
