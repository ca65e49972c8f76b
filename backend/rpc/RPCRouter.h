// The handlers of the server's requests, by "Module.Method" action. Handlers are registered one
// by one, or as a set of an object's methods named in an explicit binding list:
//
//   router.Register("Chat", chat, {{"Say", &Chat::Say}, {"Leave", &Chat::Leave}});
//
// where each method takes the request (const RPCReqPtr&) and returns nothing; the compiler
// checks that. Handlers bound to an object call it through a plain reference: remove the module
// before the object goes away.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "backend/rpc/RPCReq.h"

namespace QPlugin::RPC {

template <class T>
struct RPCMethod {
  std::string_view name;
  void (T::*method)(const RPCReqPtr&);
};

class RPCRouter {
 public:
  static constexpr std::string_view kBadAction = "RPC action should be Module.Method";

  // Stores the handler, replacing one registered under the same names.
  void Register(std::string_view module, std::string_view method, OnRPCReq cb);
  // `action` split at "."; anything but exactly two parts throws std::invalid_argument with
  // kBadAction.
  void Register(std::string_view action, OnRPCReq cb);
  template <class T>
  void Register(std::string_view module, T& obj, std::initializer_list<RPCMethod<T>> methods) {
    for (const RPCMethod<T>& m : methods) {
      auto method = m.method;
      Register(module, m.name, [&obj, method](const RPCReqPtr& req) { (obj.*method)(req); });
    }
  }

  // The handler, or an empty function for an action that isn't two parts or isn't registered.
  OnRPCReq Get(std::string_view action) const;

  void Remove(std::string_view module, std::string_view method);
  void Remove(std::string_view module);
  void RemoveAll() { rpcMap.clear(); }

 private:
  std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> rpcMap;
};

}  // namespace QPlugin::RPC
