// A WebSocket server on 127.0.0.1 for the backend tests. Each text message received is recorded
// and handed to the test's handler (on the server's thread), which answers through Send; the
// test can also send at any time (pushes, garbage, huge messages), drop a connection without a
// closing handshake, or close it properly. New connections can be met normally, refused (the
// TCP connection is accepted, then reset before the handshake) or left hanging (accepted, never
// answered). Every connection attempt is recorded with the time of the server's clock, which
// the test may replace (with its injected clock) so that the times compare with the client's.
//
// Handlers and clocks run on the server's thread: guard what they share with the test.
// The network code (Boost.Beast) stays in LoopbackWsServer.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace backend::testing {

enum class WsAccept { Open, Refuse, Hang };

struct WsAttempt {
  int connection;  // 1, 2, ... in accepting order
  double at;       // the server's clock when it was accepted
  WsAccept how;
};

class LoopbackWsServer {
 public:
  using Clock = std::function<double()>;
  // connection id, text received
  using MessageHandler = std::function<void(LoopbackWsServer&, int, const std::string&)>;

  LoopbackWsServer();
  ~LoopbackWsServer();
  LoopbackWsServer(const LoopbackWsServer&) = delete;
  LoopbackWsServer& operator=(const LoopbackWsServer&) = delete;

  // "ws://127.0.0.1:PORT" followed by `path`.
  std::string Url(std::string_view path = "/") const;
  int Port() const;

  // How connections accepted from now on are met (Open by default).
  void SetAccept(WsAccept how);
  // The time recorded for each attempt (default: seconds of a steady clock since the start).
  void SetClock(Clock clock);
  void OnMessage(MessageHandler handler);

  // From any thread. Connection 0 is the newest open one; nothing happens without it.
  void Send(std::string text, int connection = 0);
  void Drop(int connection = 0);
  void CloseConnection(int connection = 0);

  std::vector<WsAttempt> Attempts() const;
  size_t AttemptCount() const;
  std::vector<std::string> Received() const;  // every connection, in arrival order
  size_t ReceivedCount() const;
  int OpenCount() const;
  // The status code of the last closing handshake a client started (-1: none yet).
  int LastCloseCode() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend::testing
