// A World with the desktop device installed and the client types registered, and helpers to
// start the host and read back what the device saw.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/desktop/DesktopDevice.h"
#include "engine/testing/World.h"

namespace clienttest {

class ClientFixture : public ::testing::Test {
 protected:
  ClientFixture() = default;
  explicit ClientFixture(engine::testing::Options options) : world(std::move(options)) {}
  ~ClientFixture() override {
    if (GameClient::Client* host = GameClient::Client::Ins()) host->Destroy();
    world.Step();
  }

  // Creates the host and starts it; `started` (may be empty) runs inside the caller's callback.
  GameClient::Client* StartHost(std::function<void()> started = {}) {
    GameClient::Client* host = GameClient::Client::Create();
    host->Init(std::move(started));
    return host;
  }
  // The device's function calls, from the first one named `from` on.
  std::vector<std::string> FunctionsFrom(const std::string& from) const {
    std::vector<std::string> all = device.FunctionNames(), out;
    bool on = false;
    for (const auto& f : all) {
      on = on || f == from;
      if (on) out.push_back(f);
    }
    return out;
  }
  const GameClient::DeviceCall* LastCall(const std::string& method) const {
    calls_ = device.Calls();
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
      if (it->method == method) return &*it;
    return nullptr;
  }

  engine::testing::World world;
  GameClient::DesktopDevice device{world};

 private:
  mutable std::vector<GameClient::DeviceCall> calls_;
};

}  // namespace clienttest
