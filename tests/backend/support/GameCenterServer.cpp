/*
 * Plays the game-centre service on a loopback HTTP server and keeps every call under "/api/" for
 * the test to read. Handle checks and inflates a request, records it, then takes the next scripted
 * answer for its path or the default. A malformed call is answered like any other; its faults are
 * only noted in `problems`, so a test has to look there. One mutex guards the script, the default
 * and the calls, which the test and the request handler share.
 */
#include "tests/backend/support/GameCenterServer.h"

#include "backend/gamecenter/RawDeflate.h"

namespace backend::testing {

using namespace QPlugin::Data::Json;

JObjectPtr GameCenterCall::Body() const {
  return JObject::OptParse(text);
}

GameCenterServer::GameCenterServer() {
  Install();
}

GameCenterServer::GameCenterServer(TlsIdentity identity) : server_(std::move(identity)) {
  Install();
}

void GameCenterServer::Install() {
  server_.RoutePrefix("/api/", [this](const SeenRequest& r) { return Handle(r); });
}

void GameCenterServer::Script(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  script_[path].push_back(std::move(answer));
}

void GameCenterServer::SetDefault(Answer answer) {
  std::lock_guard lock(mutex_);
  default_ = std::move(answer);
}

std::vector<GameCenterCall> GameCenterServer::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

// Calls() takes the mutex itself and returns a copy; locking here as well would deadlock.
std::vector<GameCenterCall> GameCenterServer::CallsTo(std::string_view path) const {
  std::vector<GameCenterCall> out;
  for (auto& c : Calls())
    if (c.path == path) out.push_back(c);
  return out;
}

Reply GameCenterServer::Handle(const SeenRequest& r) {
  GameCenterCall call;
  call.path = r.path;
  auto expect = [&](bool ok, const std::string& problem) {
    if (!ok) call.problems.push_back(problem);
  };
  expect(r.method == "POST", "method " + r.method);
  expect(r.Header("content-type") == "application/json",
         "content-type \"" + r.Header("content-type") + "\"");
  expect(r.Header("content-encoding") == "deflate",
         "content-encoding \"" + r.Header("content-encoding") + "\"");
  expect(!r.chunked, "chunked body");
  expect(r.Header("content-length") == std::to_string(r.body.size()), "no fixed length");
  auto inflated = QPlugin::QGameCenter::RawInflate(r.body, size_t{64} << 20);
  expect(inflated.has_value(), "body is not a raw DEFLATE stream");
  if (inflated) {
    call.text = *inflated;
    JObjectPtr body = JObject::OptParse(call.text, nullptr);
    expect(body && body->ContainsKey("P"), "body is not {\"P\": ...}");
  }
  // Inflating and parsing are done before the lock is taken. Recording and choosing the answer
  // share one lock, so concurrent calls to a path get its answers in the order they are recorded.
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
  auto& queue = script_[r.path];
  if (queue.empty()) return default_.reply;
  Answer next = std::move(queue.front());
  queue.pop_front();
  return next.reply;
}

}  // namespace backend::testing
