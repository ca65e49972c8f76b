// The WebSocket server's network side: one io_context thread for the acceptor and every
// session, asynchronous Beast reads and a write queue per session.
#include "tests/support/net/LoopbackWsServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace backend::testing {

namespace {
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using boost::system::error_code;
}  // namespace

// Runs the acceptor and the sessions as asynchronous operations on one thread. An accepted socket
// is numbered and recorded, then reset, parked or opened as a session, whose reads pass each
// message to the handler. Sends, drops and closes are posted to that thread, so the session map
// and the outboxes need no lock. The mutex guards only the settings and the records shared with
// test threads, and is released before the test's clock or handler is called.
struct LoopbackWsServer::Impl {
  LoopbackWsServer* owner;
  net::io_context ioc;
  tcp::acceptor acceptor{ioc};
  int port = 0;
  std::thread thread;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

  struct Session {
    int id;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool writing = false;
    bool closing = false;
    explicit Session(int i, tcp::socket s) : id(i), ws(std::move(s)) {}
  };
  // Server thread only.
  std::map<int, std::shared_ptr<Session>> sessions;  // open ones
  std::vector<tcp::socket> hanging;

  mutable std::mutex mutex;  // guards what follows
  WsAccept accept = WsAccept::Open;
  Clock clock;
  MessageHandler handler;
  std::vector<WsAttempt> attempts;
  std::vector<std::string> received;
  int openCount = 0;
  int lastCloseCode = -1;

  double Now() {
    Clock c;
    {
      std::lock_guard lock(mutex);
      // Copied so that the clock runs unlocked: one that calls back into the server's accessors
      // would otherwise deadlock on this mutex.
      c = clock;
    }
    if (c) return c();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  void Start() {
    tcp::endpoint at(net::ip::address_v4::loopback(), 0);
    acceptor.open(at.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(at);
    acceptor.listen();
    port = acceptor.local_endpoint().port();
    // Queued before the thread starts, since run() returns at once when the io_context has no
    // work.
    Accept();
    thread = std::thread([this] { ioc.run(); });
  }

  void Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
      if (ec) return;  // the acceptor was closed
      WsAccept how;
      int id;
      const double at = Now();
      {
        std::lock_guard lock(mutex);
        how = accept;
        // Refused and hanging attempts use up numbers too: open, refused, open gives 1, 2, 3. No
        // attempt is 0, which Find takes to mean the newest.
        id = static_cast<int>(attempts.size()) + 1;
        attempts.push_back({id, at, how});
      }
      if (how == WsAccept::Refuse) {
        error_code ignored;
        socket.set_option(net::socket_base::linger(true, 0), ignored);  // a reset, not a FIN
        socket.close(ignored);
      } else if (how == WsAccept::Hang) {
        // Kept alive here because destroying the socket would close the connection, and the client
        // would see an end instead of silence.
        hanging.push_back(std::move(socket));
      } else {
        Open(std::make_shared<Session>(id, std::move(socket)));
      }
      // Each accept serves one connection, so the next must be queued here, however this one was
      // met.
      Accept();
    });
  }

  void Open(std::shared_ptr<Session> s) {
    s->ws.async_accept([this, s](error_code ec) {
      if (ec) return;
      // Registered only after the handshake, so Find cannot return a session that is not yet open.
      sessions[s->id] = s;
      {
        std::lock_guard lock(mutex);
        ++openCount;
      }
      Read(s);
      if (!s->outbox.empty()) Write(s);
    });
  }

  void Read(const std::shared_ptr<Session>& s) {
    s->ws.async_read(s->buffer, [this, s](error_code ec, size_t) {
      if (ec) {
        std::lock_guard lock(mutex);
        // Set only when the read ended through a closing handshake; a reset or a lost connection
        // leaves the earlier code.
        if (ec == websocket::error::closed) lastCloseCode = s->ws.reason().code;
        return Forget(s);
      }
      std::string text = beast::buffers_to_string(s->buffer.data());
      s->buffer.consume(s->buffer.size());
      MessageHandler h;
      {
        std::lock_guard lock(mutex);
        received.push_back(text);
        h = handler;
      }
      // Called unlocked, so the handler may use the accessors. What it sends is posted and goes
      // out after it returns.
      if (h) h(*owner, s->id, text);
      Read(s);
    });
  }

  void Write(const std::shared_ptr<Session>& s) {
    // A stream allows one write at a time. If two texts are queued, the second waits until the
    // first completes and the handler below calls Write again.
    if (s->writing || s->outbox.empty()) return;
    s->writing = true;
    s->ws.text(true);
    // The buffer points into the front string, which must stay in the outbox until completion;
    // adding to the back of a deque does not move it.
    s->ws.async_write(net::buffer(s->outbox.front()), [this, s](error_code ec, size_t) {
      s->writing = false;
      if (ec) return;
      s->outbox.pop_front();
      Write(s);
    });
  }

  // Server thread, with `mutex` held.
  void Forget(const std::shared_ptr<Session>& s) {
    // Both Drop and the failing read come here for the same session; counting only a real erase
    // keeps openCount from falling twice.
    if (sessions.erase(s->id)) --openCount;
  }

  std::shared_ptr<Session> Find(int connection) {
    if (sessions.empty()) return nullptr;
    // The map is ordered by id, so its last entry is the latest accepted connection still open.
    if (connection == 0) return sessions.rbegin()->second;
    auto it = sessions.find(connection);
    return it == sessions.end() ? nullptr : it->second;
  }

  // Pending handlers (and the sessions they hold) go with the io_context.
  void Stop() {
    // run() returns once the current handler finishes; the join then ensures that no handler is
    // using Impl when it is destroyed.
    ioc.stop();
    thread.join();
  }
};

LoopbackWsServer::LoopbackWsServer() : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->Start();
}

LoopbackWsServer::~LoopbackWsServer() {
  impl_->Stop();
}

std::string LoopbackWsServer::Url(std::string_view path) const {
  return "ws://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

int LoopbackWsServer::Port() const {
  return impl_->port;
}

void LoopbackWsServer::SetAccept(WsAccept how) {
  std::lock_guard lock(impl_->mutex);
  impl_->accept = how;
}

void LoopbackWsServer::SetClock(Clock clock) {
  std::lock_guard lock(impl_->mutex);
  impl_->clock = std::move(clock);
}

void LoopbackWsServer::OnMessage(MessageHandler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handler = std::move(handler);
}

void LoopbackWsServer::Send(std::string text, int connection) {
  // Posted, so the connection is looked up when the server thread gets to it, not at the time of
  // the call.
  net::post(impl_->ioc, [impl = impl_.get(), text = std::move(text), connection]() mutable {
    if (auto s = impl->Find(connection)) {
      s->outbox.push_back(std::move(text));
      impl->Write(s);
    }
  });
}

void LoopbackWsServer::Drop(int connection) {
  net::post(impl_->ioc, [impl = impl_.get(), connection] {
    if (auto s = impl->Find(connection)) {
      error_code ignored;
      auto& socket = beast::get_lowest_layer(s->ws).socket();
      // A zero linger makes the close below send a reset, with no WebSocket close frame.
      socket.set_option(net::socket_base::linger(true, 0), ignored);
      socket.close(ignored);
      std::lock_guard lock(impl->mutex);
      impl->Forget(s);
    }
  });
}

void LoopbackWsServer::CloseConnection(int connection) {
  net::post(impl_->ioc, [impl = impl_.get(), connection] {
    if (auto s = impl->Find(connection)) {
      s->closing = true;
      // The session stays registered, and counted as open, until its pending read ends with an
      // error.
      s->ws.async_close(websocket::close_code::normal, [](error_code) {});
    }
  });
}

std::vector<WsAttempt> LoopbackWsServer::Attempts() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->attempts;
}

size_t LoopbackWsServer::AttemptCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->attempts.size();
}

std::vector<std::string> LoopbackWsServer::Received() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

size_t LoopbackWsServer::ReceivedCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received.size();
}

int LoopbackWsServer::OpenCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->openCount;
}

int LoopbackWsServer::LastCloseCode() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->lastCloseCode;
}

}  // namespace backend::testing
