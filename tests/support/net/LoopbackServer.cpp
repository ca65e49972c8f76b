// The loopback server's network side: a blocking accept loop and one thread per connection,
// Beast for reading requests, replies written by hand so that delays, cuts and resets are exact.
#include "tests/support/net/LoopbackServer.h"

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace backend::testing {

namespace net = boost::asio;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

// Binds a free loopback port, accepts connections on one thread and gives each connection a thread
// of its own. That thread loops over its requests: parse, record, look up the handler, then write
// the Reply, until a reply or the client ends the connection. One mutex guards the routes, the
// records, the open sockets and the stop flag; it is released before a handler runs or bytes are
// sent. Stopping sets the flag, shuts the sockets to wake blocked calls, then joins the threads.
// The TLS context must be in place before Start, as sessions read it without the lock.
struct LoopbackServer::Impl {
  net::io_context ioc;
  tcp::acceptor acceptor{ioc};
  std::optional<net::ssl::context> tls;
  int port = 0;
  std::thread acceptThread;

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::vector<std::thread> sessions;
  std::set<int> openSockets;
  std::map<std::string, Handler> routes;
  std::map<std::string, Handler> prefixRoutes;
  std::vector<SeenRequest> requests;
  size_t connections = 0;

  void Start() {
    tcp::endpoint at(net::ip::address_v4::loopback(), 0);
    acceptor.open(at.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(at);
    acceptor.listen();
    // Binding to port 0 let the system pick a free port; this reads back the one chosen. Listening
    // already began, so a client may connect before the accept thread runs.
    port = acceptor.local_endpoint().port();
    acceptThread = std::thread([this] { AcceptLoop(); });
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      // Only shut down here, not closed: the session thread still owns the descriptor, and its
      // blocked read or write now returns with an error.
      for (int fd : openSockets) ::shutdown(fd, SHUT_RDWR);
    }
    stopped.notify_all();
    ::shutdown(acceptor.native_handle(), SHUT_RDWR);  // wakes the blocking accept
    // Joined before the sessions are collected, so no thread can be added to the list afterwards.
    acceptThread.join();
    std::vector<std::thread> running;
    {
      std::lock_guard lock(mutex);
      // Moved out so that the joins run without the mutex: each session takes it to finish, and
      // joining under it would deadlock.
      running = std::move(sessions);
    }
    for (auto& t : running) t.join();
  }

  void AcceptLoop() {
    while (true) {
      auto socket = std::make_shared<tcp::socket>(ioc);
      boost::system::error_code ec;
      acceptor.accept(*socket, ec);
      std::lock_guard lock(mutex);
      // Checked under the same lock that registers the socket: a connection is either in
      // openSockets when Stop walks it, or dropped here.
      if (stopping) return;
      if (ec) continue;
      ++connections;
      openSockets.insert(socket->native_handle());
      sessions.emplace_back([this, socket] { Session(*socket); });
    }
  }

  // Waits up to `seconds`; false when the server began stopping meanwhile.
  bool Pause(double seconds) {
    std::unique_lock lock(mutex);
    // wait_for returns the predicate's value, so a full wait gives true and a stop gives false, at
    // once if stopping was already set.
    return !stopped.wait_for(lock, std::chrono::duration<double>(seconds),
                             [this] { return stopping; });
  }

  void Session(tcp::socket& socket) {
    if (tls) {
      net::ssl::stream<tcp::socket&> stream(socket, *tls);
      boost::system::error_code ec;
      stream.handshake(net::ssl::stream_base::server, ec);
      // A failed handshake skips serving but still goes through the cleanup below.
      if (!ec) Serve(stream);
    } else {
      Serve(socket);
    }
    std::lock_guard lock(mutex);
    // Erased before closing and under the lock: once closed, the descriptor number can be reused,
    // and Stop would shut down an unrelated socket.
    openSockets.erase(socket.native_handle());
    boost::system::error_code ignored;
    socket.close(ignored);
  }

  // Returns a copy, so the handler runs without the lock, or an empty Handler when nothing
  // matches. With prefixes "/a" and "/a/b", the path "/a/b/c" matches both and takes the second, 4
  // characters against 2.
  Handler Find(const std::string& path) {
    std::lock_guard lock(mutex);
    if (auto it = routes.find(path); it != routes.end()) return it->second;
    Handler best;
    size_t bestLength = 0;
    for (auto& [prefix, handler] : prefixRoutes) {
      if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= bestLength) {
        best = handler;
        bestLength = prefix.size();
      }
    }
    return best;
  }

  template <class Stream>
  void Serve(Stream& stream) {
    // Kept across requests, because a read may already have pulled in the start of the next one.
    boost::beast::flat_buffer buffer;
    while (true) {
      http::request_parser<http::string_body> parser;
      // Raises the request body limit to 64 MiB; a larger body makes the read fail and ends the
      // connection.
      parser.body_limit(64u << 20);
      boost::system::error_code ec;
      http::read(stream, buffer, parser, ec);
      if (ec) return;
      const auto& req = parser.get();
      SeenRequest seen;
      seen.method = std::string(req.method_string());
      seen.target = std::string(req.target());
      seen.path = seen.target.substr(0, seen.target.find('?'));
      for (const auto& field : req) {
        std::string name(field.name_string());
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A repeated header keeps its last value.
        seen.headers[name] = std::string(field.value());
      }
      seen.body = req.body();
      seen.chunked = parser.chunked();
      bool keepAlive = req.keep_alive();
      {
        std::lock_guard lock(mutex);
        // Recorded before the handler is called, so requests that get no reply are counted too.
        requests.push_back(seen);
      }
      Handler handler = Find(seen.path);
      Reply reply = handler ? handler(seen) : Reply::NotFound();
      if (reply.closeWithoutReply) return;
      if (reply.hang) {
        // About 31 years, so in practice the stop is what ends this wait.
        Pause(1e9);
        return;
      }
      if (reply.delaySeconds > 0 && !Pause(reply.delaySeconds)) return;
      if (!Write(stream, reply, keepAlive) || !keepAlive) return;
    }
  }

  // Writes `n` bytes; false when the peer has gone.
  template <class Stream>
  static bool Send(Stream& stream, const char* data, size_t n) {
    boost::system::error_code ec;
    net::write(stream, net::buffer(data, n), ec);
    return !ec;
  }

  // Closing after this makes the kernel send a reset instead of an orderly end.
  template <class Stream>
  static void ArmReset(Stream& stream) {
    ::linger hard{1, 0};
    ::setsockopt(boost::beast::get_lowest_layer(stream).native_handle(), SOL_SOCKET, SO_LINGER,
                 &hard, sizeof hard);
  }

  // True when the connection may serve another request.
  template <class Stream>
  bool Write(Stream& stream, const Reply& reply, bool keepAlive) {
    // The full size, even for a reply that will be cut: a body of 100 bytes dropped after 40 still
    // announces 100. Chunked coding takes precedence over a length.
    const size_t size = reply.BodySize();
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    if (reply.chunked)
      head += "Transfer-Encoding: chunked\r\n";
    else if (!reply.noLength)
      head += "Content-Length: " + std::to_string(size) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    if (!keepAlive || reply.noLength) head += "Connection: close\r\n";
    head += "\r\n";
    if (!Send(stream, head.data(), head.size())) return false;

    size_t total = size;
    if (reply.dropAfterBytes >= 0)
      total = std::min(total, static_cast<size_t>(reply.dropAfterBytes));
    // A reset counts only if it comes before the end or the drop point. With 100 bytes and a drop
    // at 40, a reset at 30 sends 30 and resets, while one at 60 is ignored.
    const bool reset =
        reply.resetAfterBytes >= 0 && static_cast<size_t>(reply.resetAfterBytes) < total;
    if (reset) total = static_cast<size_t>(reply.resetAfterBytes);
    const size_t piece = reply.pieceBytes > 0 ? reply.pieceBytes : size_t{64} << 10;
    // A generated body is one byte repeated: one piece-sized buffer serves all of it.
    std::string generated;
    if (reply.generatedBytes >= 0) generated.assign(std::min(piece, size), reply.generatedFill);
    for (size_t sent = 0; sent < total;) {
      if (reply.pieceDelaySeconds > 0 && !Pause(reply.pieceDelaySeconds)) return false;
      // With the default piece of 65536 bytes, a body of 150000 goes out as 65536, 65536 and
      // 18928.
      const size_t n = std::min(piece, total - sent);
      if (reply.chunked) {
        char line[32];
        // Chunk sizes are in hexadecimal: 65536 is sent as "10000".
        int len = std::snprintf(line, sizeof line, "%zx\r\n", n);
        if (!Send(stream, line, static_cast<size_t>(len))) return false;
      }
      const char* data = reply.generatedBytes >= 0 ? generated.data() : reply.body.data() + sent;
      if (!Send(stream, data, n)) return false;
      if (reply.chunked && !Send(stream, "\r\n", 2)) return false;
      sent += n;
    }
    if (reset) {
      ArmReset(stream);
      return false;
    }
    if (total != size) return false;  // a cut reply ends the connection
    // The zero-sized chunk marks a complete body, so a cut reply must not reach it.
    if (reply.chunked && !Send(stream, "0\r\n\r\n", 5)) return false;
    return !reply.noLength;  // without a length, closing is what ends the body
  }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  impl_->Start();
}

LoopbackServer::LoopbackServer(TlsIdentity identity) : impl_(std::make_unique<Impl>()) {
  // Set before Start, which launches the thread whose sessions test for it.
  impl_->tls.emplace(net::ssl::context::tls_server);
  impl_->tls->use_certificate_chain(net::buffer(identity.certificatePem));
  impl_->tls->use_private_key(net::buffer(identity.privateKeyPem), net::ssl::context::pem);
  impl_->Start();
}

// Blocks until every session thread has ended, so a handler still running delays it.
LoopbackServer::~LoopbackServer() {
  impl_->Stop();
}

void LoopbackServer::Route(std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[std::move(path)] = std::move(handler);
}

void LoopbackServer::RoutePrefix(std::string prefix, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->prefixRoutes[std::move(prefix)] = std::move(handler);
}

std::string LoopbackServer::Origin() const {
  // Read without the lock: Start sets the port before any thread exists, and it does not change
  // afterwards.
  return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

int LoopbackServer::Port() const {
  return impl_->port;
}

std::vector<SeenRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

size_t LoopbackServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

size_t LoopbackServer::ConnectionCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->connections;
}

}  // namespace backend::testing
