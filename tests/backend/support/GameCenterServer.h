// A loopback game-centre service: every POST under "/api/" is checked the way the real
// service reads it (JSON content type, "Content-Encoding: deflate", a fixed length, a raw
// DEFLATE body holding {"P": ...}), recorded in arrival order, and answered from a script
// per call path: a payload, a service error "E", {}, text that is not JSON, an HTTP status,
// slowly, never, or by closing the connection.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/net/LoopbackServer.h"

namespace backend::testing {

struct GameCenterCall {
  std::string path;                   // "/api/report/upload"
  std::vector<std::string> problems;  // what the service would have refused
  std::string text;                   // the inflated body
  QPlugin::Data::Json::JObjectPtr Body() const;
  QPlugin::Data::Json::JTokenPtr P() const { return Body()->At("P"); }
};

struct Answer {
  Reply reply;
  static Answer Payload(const std::string& json) { return Raw("{\"P\":" + json + "}"); }
  static Answer ServiceError(const std::string& text) { return Raw("{\"E\":\"" + text + "\"}"); }
  static Answer EmptyObject() { return Raw("{}"); }
  static Answer Raw(std::string text, int status = 200) {
    return {Reply::Text(std::move(text), status, status == 200 ? "OK" : "Error")};
  }
  static Answer Closed() { return {Reply::Closed()}; }
  static Answer Hang() { return {Reply::Hang()}; }
  Answer Slow(double seconds) const {
    Answer a = *this;
    a.reply.delaySeconds = seconds;
    return a;
  }
};

class GameCenterServer {
 public:
  GameCenterServer();
  explicit GameCenterServer(TlsIdentity identity);

  // Queues the next answer of a call path; unscripted calls get the default ({"P": {}}).
  void Script(const std::string& path, Answer answer);
  void SetDefault(Answer answer);

  std::vector<GameCenterCall> Calls() const;
  std::vector<GameCenterCall> CallsTo(std::string_view path) const;
  std::string Origin() const { return server_.Origin(); }
  // The underlying server, for more routes beside the game centre's.
  LoopbackServer& http() { return server_; }

 private:
  void Install();
  Reply Handle(const SeenRequest& request);

  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Answer>> script_;
  Answer default_ = Answer::Payload("{}");
  std::vector<GameCenterCall> calls_;
  LoopbackServer server_;  // last: stopped first, while the script is still there
};

}  // namespace backend::testing
