// The connection's I/O on Boost.Beast: resolve, connect, handshake, then one read loop and one
// write queue, all on the connection's own io_context thread.
#include "backend/rpc/WsTransport.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>

namespace QPlugin::RPC {

namespace {
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;

constexpr auto kCloseHandshakeLimit = std::chrono::seconds(2);
}  // namespace

// Socket, queue and the plain flags are touched only by handlers on the I/O thread, so they need
// no lock; the owner's calls get there through net::post.
struct WsTransport::Impl {
  WsUrl url;
  WsTransportEvents events;
  size_t maxFrameBytes;

  // The io_context first: the I/O objects below are destroyed before it.
  net::io_context ioc;
  tcp::resolver resolver{ioc};
  websocket::stream<beast::tcp_stream> ws{ioc};
  net::steady_timer closeTimer{ioc};
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;

  // I/O thread only.
  bool open = false;
  bool writing = false;
  bool closing = false;
  bool closeStarted = false;
  bool ended = false;

  // Written by the owner's thread and read on the I/O thread before each event, hence atomic;
  // finished crosses the other way.
  std::atomic<bool> detached{false};
  std::atomic<bool> finished{false};
  std::thread thread;

  Impl(WsUrl u, WsTransportEvents e, size_t max)
      : url(std::move(u)), events(std::move(e)), maxFrameBytes(max) {}

  // The resolve is started before ioc.run() because run() returns at once when no work is pending.
  // Each handler starts the next operation, which keeps the thread alive until a handler starts
  // none.
  void Run() {
    resolver.async_resolve(url.host, url.port,
                           [this](error_code ec, const tcp::resolver::results_type& results) {
                             if (ec) return End(WsCloseReason::Failed);
                             Connect(results);
                           });
    ioc.run();
    finished = true;
  }

  void Connect(const tcp::resolver::results_type& results) {
    beast::get_lowest_layer(ws).async_connect(results, [this](error_code ec, const auto&) {
      if (ec) return End(WsCloseReason::Failed);
      // Set before the first Read, so the cap holds from the first message on.
      ws.read_message_max(maxFrameBytes);
      ws.async_handshake(url.hostHeader, url.target, [this](error_code ec) {
        if (ec) return End(WsCloseReason::Failed);
        open = true;
        // A close asked for during the handshake may find it already complete; it then ends here,
        // without reporting opened.
        if (closing) return StartClose();
        if (!detached && events.opened) events.opened();
        Read();
        if (!outbox.empty()) Write();
      });
    });
  }

  // One read is always pending while the connection lives: that is also how Beast answers the
  // peer's pings and notices its close.
  void Read() {
    ws.async_read(buffer, [this](error_code ec, size_t) {
      if (ec) {
        // Beast has already sent the "too big" close status for an oversized message.
        return End(ec == websocket::error::message_too_big ? WsCloseReason::TooBig
                                                           : WsCloseReason::Closed);
      }
      std::string text = beast::buffers_to_string(buffer.data());
      // async_read appends to the buffer, so without this the next message would arrive with this
      // one's text in front.
      buffer.consume(buffer.size());
      if (!detached && events.message) events.message(std::move(text));
      Read();
    });
  }

  void Write() {
    writing = true;
    ws.text(true);
    ws.async_write(net::buffer(outbox.front()), [this](error_code ec, size_t) {
      writing = false;
      if (ec) return End(WsCloseReason::Closed);
      outbox.pop_front();
      if (closing) return StartClose();
      if (!outbox.empty()) Write();
    });
  }

  void BeginClose() {
    closing = true;
    outbox.clear();
    if (!open) return Teardown();
    if (!writing) StartClose();
  }

  void StartClose() {
    // Close() may be called twice, and a write can complete after the read has already failed;
    // neither may start another closing handshake.
    if (closeStarted || ended) return;
    closeStarted = true;
    closeTimer.expires_after(kCloseHandshakeLimit);
    closeTimer.async_wait([this](error_code ec) {
      // Cancelling the timer completes this wait with an error, so only a real expiry, two seconds
      // without a finished handshake, cuts the connection here.
      if (!ec) Teardown();
    });
    ws.async_close(websocket::close_code::normal, [this](error_code) { Teardown(); });
  }

  // Reports the end once, then lets every pending operation finish so that the thread ends.
  void End(WsCloseReason reason) {
    if (!ended) {
      ended = true;
      open = false;
      if (!detached && events.closed) events.closed(reason);
    }
    Teardown();
  }

  void Teardown() {
    error_code ignored;
    resolver.cancel();
    closeTimer.cancel();
    // Closing the socket makes pending reads, writes and connects complete with an error, and
    // their handlers start nothing new, so run() can return.
    beast::get_lowest_layer(ws).socket().close(ignored);
  }
};

WsTransport::WsTransport(WsUrl url, WsTransportEvents events, size_t maxFrameBytes)
    : impl_(std::make_unique<Impl>(std::move(url), std::move(events), maxFrameBytes)) {
  // Started only once Impl is fully built. The thread holds a bare pointer to it, valid because
  // the destructor joins before impl_ is released.
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

WsTransport::~WsTransport() {
  impl_->detached = true;
  impl_->ioc.stop();
  // Waits for an event callback still running, so the transport must not be destroyed from inside
  // one of its own events: the thread would join itself.
  if (impl_->thread.joinable()) impl_->thread.join();
}

void WsTransport::Send(std::string text) {
  net::post(impl_->ioc, [impl = impl_.get(), text = std::move(text)]() mutable {
    // Checked when the handler runs, not when Send is called.
    if (!impl->open || impl->closing) return;
    impl->outbox.push_back(std::move(text));
    if (!impl->writing) impl->Write();
  });
}

void WsTransport::Close() {
  impl_->detached = true;
  net::post(impl_->ioc, [impl = impl_.get()] { impl->BeginClose(); });
}

bool WsTransport::Finished() const {
  return impl_->finished;
}

}  // namespace QPlugin::RPC
