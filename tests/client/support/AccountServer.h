// A loopback account service for the login tests, on the shared loopback server: the four
// form routes under "/ucenter/user/" with a small account table (registration, user-name and
// visitor login, identity binding by token). A scripted reply for a route replaces the next
// answers of that route (any status, non-JSON bodies, silence, a closed connection). The
// forms it received are kept, decoded, for the test to read back.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/net/LoopbackServer.h"

namespace clienttest {

using Form = std::map<std::string, std::string>;

class AccountServer {
 public:
  static constexpr const char* kLogin = "/ucenter/user/login_with_username";
  static constexpr const char* kVisitor = "/ucenter/user/login_with_visitor";
  static constexpr const char* kRegister = "/ucenter/user/register_with_username";
  static constexpr const char* kBindCard = "/ucenter/user/bind_card";

  AccountServer();
  explicit AccountServer(backend::testing::TlsIdentity identity);

  std::string Origin() const { return server_.Origin(); }
  // Answers of `path` until cleared (replacing the account logic).
  void Script(const std::string& path, backend::testing::Reply reply);
  void ClearScript(const std::string& path);
  // An account the service already knows.
  void AddAccount(const std::string& user, const std::string& password, bool bound);
  std::vector<Form> FormsTo(const std::string& path) const;
  std::vector<backend::testing::SeenRequest> Requests() const { return server_.Requests(); }
  bool Bound(const std::string& user) const;

  static Form DecodeForm(const std::string& body);

 private:
  struct Account {
    std::string password;
    std::string openId;
    std::string token;
    bool bound = false;
  };
  void RouteAll();
  backend::testing::Reply Answer(const backend::testing::SeenRequest& request);
  std::string Data(const std::string& user, const Account& account) const;

  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, backend::testing::Reply> scripted_;
  std::vector<std::pair<std::string, Form>> forms_;
  int next_ = 1;
  backend::testing::LoopbackServer server_;  // last: stops before the rest goes
};

}  // namespace clienttest
