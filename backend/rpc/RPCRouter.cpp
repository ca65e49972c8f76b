// The action map and its "Module.Method" names.
#include "backend/rpc/RPCRouter.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace QPlugin::RPC {

namespace {

struct Action {
  std::string_view module;
  std::string_view method;
};

// Exactly two parts around one ".": a second dot makes three parts.
std::optional<Action> Split(std::string_view action) {
  const size_t dot = action.find('.');
  if (dot == std::string_view::npos || action.find('.', dot + 1) != std::string_view::npos)
    return std::nullopt;
  return Action{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(std::string_view module, std::string_view method, OnRPCReq cb) {
  auto it = rpcMap.find(module);
  if (it == rpcMap.end()) it = rpcMap.emplace(std::string(module), decltype(it->second)()).first;
  it->second.insert_or_assign(std::string(method), std::move(cb));
}

void RPCRouter::Register(std::string_view action, OnRPCReq cb) {
  auto parts = Split(action);
  if (!parts) throw std::invalid_argument(std::string(kBadAction));
  Register(parts->module, parts->method, std::move(cb));
}

OnRPCReq RPCRouter::Get(std::string_view action) const {
  auto parts = Split(action);
  if (!parts) return {};
  auto module = rpcMap.find(parts->module);
  if (module == rpcMap.end()) return {};
  auto method = module->second.find(parts->method);
  return method == module->second.end() ? OnRPCReq() : method->second;
}

void RPCRouter::Remove(std::string_view module, std::string_view method) {
  auto it = rpcMap.find(module);
  if (it == rpcMap.end()) return;
  if (auto m = it->second.find(method); m != it->second.end()) it->second.erase(m);
}

void RPCRouter::Remove(std::string_view module) {
  if (auto it = rpcMap.find(module); it != rpcMap.end()) rpcMap.erase(it);
}

}  // namespace QPlugin::RPC
