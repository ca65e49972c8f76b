// A remote-call client against the loopback WebSocket server, on the test World's injected
// clock. The server speaks the protocol as the test configures it: it answers pings and echoes
// requests unless told not to, optionally over AES; everything it received can be read back as
// frames. The server's clock follows the World's, so connection times compare with the
// client's own.
//
// Waiting for the network takes frames of no clock time (Pump) with a little real time between
// them; the clock moves only through Advance, so no time-out fires while bytes are travelling.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/rpc/WsClient.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "foundation/security/AESUtil.h"
#include "tests/support/net/LoopbackWsServer.h"

namespace backend::testing {

class WsClientTest : public ::testing::Test {
 protected:
  using WsClient = QPlugin::RPC::WsClient;
  using RPCResp = QPlugin::RPC::RPCResp;
  using JObject = QPlugin::Data::Json::JObject;
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;

  static constexpr const char* kKey = "0123456789abcdef";
  static constexpr const char* kIv = "fedcba9876543210";

  void SetUp() override {
    server.SetClock([this] { return clock.load(); });
    server.OnMessage([this](LoopbackWsServer& s, int connection, const std::string& text) {
      Serve(s, connection, text);
    });
    client = WsClient::Create();
    client->URL = server.Url();
    client->AutoPing = false;
  }

  // ---- the clock and the network
  void Frame(double seconds) {
    world.Step(seconds);
    clock = world.time().realtimeSinceStartup;
  }
  bool Pump(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame(0);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  // Lets a little real time pass with the clock standing still: for checking that something
  // did NOT happen (a frame held back, nothing sent).
  void Settle(int frames = 60) {
    for (int i = 0; i < frames; ++i) {
      Frame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Advance(double seconds, double frame = 0.25) {
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) {
      Frame(frame);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  double Now() const { return world.time().realtimeSinceStartup; }

  void ConnectAndWait() {
    client->Connect();
    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  }

  // ---- what the server received, as frames (pings left out unless asked for)
  std::vector<JObjectPtr> Frames(bool withPings = false) {
    std::vector<JObjectPtr> out;
    for (const std::string& raw : server.Received()) {
      std::string text = aes ? QPlugin::Security::AESUtil::Decrypt(raw, kKey, kIv) : raw;
      JObjectPtr f = JObject::OptParse(text, nullptr);
      if (!f) continue;
      if (!withPings && f->At("T")->OptString() == "Ping") continue;
      out.push_back(f);
    }
    return out;
  }
  std::vector<std::string> Actions() {
    std::vector<std::string> out;
    for (auto& f : Frames()) out.push_back(f->At("A")->OptString());
    return out;
  }
  // The reply the server got for its request `id`, or none.
  JObjectPtr ReplyTo(int id) {
    for (auto& f : Frames())
      if (f->At("T")->OptString() == "Resp" && f->At("ID")->OptInt(-1) == id) return f;
    return nullptr;
  }
  void ServerSends(const std::string& json) {
    server.Send(aes ? QPlugin::Security::AESUtil::Encrypt(json, kKey, kIv) : json);
  }

  // ---- the server's side of the protocol (server thread)
  void Serve(LoopbackWsServer& s, int connection, const std::string& raw) {
    std::string text = aes ? QPlugin::Security::AESUtil::Decrypt(raw, kKey, kIv) : raw;
    JObjectPtr f = JObject::OptParse(text, nullptr);
    if (!f) return;
    const std::string type = f->At("T")->OptString();
    std::string reply;
    if (type == "Ping" && answerPings) {
      reply = R"({"T":"Pong","P":)" + f->At("P")->ToString() + "}";
    } else if (type == "Req" && answerRequests) {
      auto r = QPlugin::Data::Json::MakeToken<JObject>();
      r->Set("T", "Resp");
      r->Set("ID", f->At("ID")->AsInt());
      if (f->ContainsKey("P")) r->Set("P", f->At("P")->Copy());
      reply = r->ToString();
    }
    if (reply.empty()) return;
    s.Send(aes ? QPlugin::Security::AESUtil::Encrypt(reply, kKey, kIv) : reply, connection);
  }

  static JObjectPtr Param(const std::string& json) { return JObject::Parse(json); }

  LoopbackWsServer server;  // outlives the World and the client's connections
  std::atomic<double> clock{0};
  std::atomic<bool> answerPings{true};
  std::atomic<bool> answerRequests{true};
  std::atomic<bool> aes{false};
  engine::testing::World world;
  WsClient* client = nullptr;
};

// A reply callback that keeps what it got.
struct Replies {
  struct Got {
    std::optional<std::string> error;
    std::string ret;
    bool netErr;
    double at;
  };
  std::vector<Got> got;
  QPlugin::RPC::OnRPCResp Record(const engine::World& world) {
    return [this, &world](const QPlugin::RPC::RPCResp& r) {
      got.push_back({r.Error(), r.Ret() && !r.Ret()->IsNone() ? r.Ret()->ToString() : "",
                     r.IsNetErr(), world.time().realtimeSinceStartup});
    };
  }
};

}  // namespace backend::testing
