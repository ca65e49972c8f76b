// A WebSocket client connection: connects to a "ws://" address, sends text messages in order,
// reports the opening, each message received and the end. Everything runs on one I/O thread
// per connection; the events are called on that thread (the caller hands them on to its own).
//
// A message over the size cap is refused as it arrives (its length is known before its body
// is read): the connection is then closed with the "too big" status. Permessage compression
// is off. Connect and handshake have no time limit here: the owner decides when to give up.
//
// Boost.Beast, slow to compile, is kept inside WsTransport.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/rpc/WsUrl.h"

namespace QPlugin::RPC {

enum class WsCloseReason {
  Failed,  // the connection never opened (address, refusal, handshake)
  Closed,  // it was open and ended: closed by the peer or dropped
  TooBig,  // a received message was over the size cap
};

struct WsTransportEvents {
  std::function<void()> opened;
  std::function<void(std::string)> message;
  std::function<void(WsCloseReason)> closed;  // once, the last event
};

class WsTransport {
 public:
  static constexpr size_t kMaxFrameBytes = size_t{1} << 20;

  // Starts connecting at once.
  WsTransport(WsUrl url, WsTransportEvents events, size_t maxFrameBytes = kMaxFrameBytes);
  // Stops at once (no closing handshake) and joins the I/O thread; no event after it.
  ~WsTransport();
  WsTransport(const WsTransport&) = delete;
  WsTransport& operator=(const WsTransport&) = delete;

  // Queues a text message; dropped when the connection is not open.
  void Send(std::string text);
  // From now on no event is reported. An open connection gets a closing handshake (bounded to
  // a couple of seconds); a connection still being made is abandoned.
  void Close();
  // The I/O thread has nothing left to do: destroying the transport won't wait.
  bool Finished() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace QPlugin::RPC
