#include "tests/client/support/AccountServer.h"

#include <cstdlib>

namespace clienttest {

using backend::testing::Reply;
using backend::testing::SeenRequest;

namespace {

std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// JSON text of a string (the test's values are plain).
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

Reply Json(const std::string& body) {
  Reply r = Reply::Text(body);
  r.headers.push_back({"Content-Type", "application/json"});
  return r;
}

Reply Fail(int code, const std::string& msg) {
  return Json("{\"code\":" + std::to_string(code) + ",\"msg\":" + Quoted(msg) + "}");
}

}  // namespace

AccountServer::AccountServer() {
  RouteAll();
}

AccountServer::AccountServer(backend::testing::TlsIdentity identity)
    : server_(std::move(identity)) {
  RouteAll();
}

void AccountServer::RouteAll() {
  for (const char* path : {kLogin, kVisitor, kRegister, kBindCard})
    server_.Route(path, [this](const SeenRequest& r) { return Answer(r); });
}

void AccountServer::Script(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  scripted_[path] = std::move(reply);
}

void AccountServer::ClearScript(const std::string& path) {
  std::lock_guard lock(mutex_);
  scripted_.erase(path);
}

void AccountServer::AddAccount(const std::string& user, const std::string& password, bool bound) {
  std::lock_guard lock(mutex_);
  const std::string n = std::to_string(next_++);
  accounts_[user] = {password, "open-" + n, "token-" + n, bound};
}

std::vector<Form> AccountServer::FormsTo(const std::string& path) const {
  std::lock_guard lock(mutex_);
  std::vector<Form> out;
  for (const auto& [p, form] : forms_)
    if (p == path) out.push_back(form);
  return out;
}

bool AccountServer::Bound(const std::string& user) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(user);
  return it != accounts_.end() && it->second.bound;
}

Form AccountServer::DecodeForm(const std::string& body) {
  Form form;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (!pair.empty())
      form[Decode(pair.substr(0, eq))] = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
    start = end + 1;
  }
  return form;
}

std::string AccountServer::Data(const std::string& user, const Account& a) const {
  return "{\"code\":0,\"msg\":\"ok\",\"data\":{\"username\":" + Quoted(user) +
         ",\"password\":" + Quoted(a.password) + ",\"open_id\":" + Quoted(a.openId) +
         ",\"token\":" + Quoted(a.token) + ",\"id_card\":" + (a.bound ? "true" : "false") + "}}";
}

Reply AccountServer::Answer(const SeenRequest& request) {
  std::lock_guard lock(mutex_);
  const Form form = DecodeForm(request.body);
  forms_.push_back({request.path, form});
  if (auto it = scripted_.find(request.path); it != scripted_.end()) return it->second;
  auto field = [&](const char* name) {
    auto f = form.find(name);
    return f == form.end() ? std::string() : f->second;
  };
  if (request.method != "POST" ||
      request.Header("content-type") != "application/x-www-form-urlencoded")
    return Fail(400, "not a form");
  if (request.path == kRegister) {
    const std::string user = field("username");
    if (user.empty() || field("pwd").empty()) return Fail(1001, "missing fields");
    if (accounts_.count(user)) return Fail(1002, "user exists");
    const std::string n = std::to_string(next_++);
    Account& a = accounts_[user] = {field("pwd"), "open-" + n, "token-" + n, false};
    return Json(Data(user, a));
  }
  if (request.path == kLogin) {
    auto it = accounts_.find(field("username"));
    if (it == accounts_.end() || it->second.password != field("pwd"))
      return Fail(1003, "wrong user name or password");
    return Json(Data(it->first, it->second));
  }
  if (request.path == kVisitor) {
    const std::string device = field("device");
    if (device.empty()) return Fail(1001, "missing fields");
    const std::string user = "visitor_" + device;
    if (!accounts_.count(user)) {
      const std::string n = std::to_string(next_++);
      accounts_[user] = {"visitor-secret-" + n, "open-" + n, "token-" + n, false};
    }
    return Json(Data(user, accounts_[user]));
  }
  if (request.path == kBindCard) {
    for (auto& [user, a] : accounts_) {
      if (a.token != field("token")) continue;
      if (field("cardname").empty() || field("cardid").empty()) return Fail(1004, "missing card");
      a.bound = true;
      return Json("{\"code\":0,\"msg\":\"ok\",\"data\":{\"name\":" + Quoted(field("cardname")) +
                  ",\"card\":" + Quoted(field("cardid")) + "}}");
    }
    return Fail(1005, "not signed in");
  }
  return Reply::NotFound();
}

}  // namespace clienttest
