// An HTTP/1.1 server on 127.0.0.1 for the backend tests, plain or over TLS. Each request is
// recorded in arrival order and answered by the handler of its route; a reply can be slow,
// come in slow pieces, be cut off mid-body, never come, or be replaced by a closed
// connection. Connections are kept alive as the client asks. Handlers run on the server's
// threads: guard what they share with the test.
//
// The network code (Boost.Beast, slow to compile) stays in LoopbackServer.cpp; route sets
// for particular services (the game centre, update checks and file downloads) are built on
// this interface in their own files.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace backend::testing {

struct SeenRequest {
  std::string method;
  std::string target;                          // path and query, as sent
  std::string path;                            // without the query
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;                            // the bytes received (chunked bodies put together)
  bool chunked = false;
  std::string Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
  }
};

struct Reply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double delaySeconds = 0;         // wait before the status line
  bool closeWithoutReply = false;  // close the connection, send nothing
  bool hang = false;               // send nothing until the server stops
  size_t pieceBytes = 0;           // > 0: send the body in pieces of this size...
  double pieceDelaySeconds = 0;    // ...with this pause before each piece
  long long dropAfterBytes = -1;   // >= 0: close after this many body bytes (length announced)

  static Reply Text(std::string body, int status = 200, std::string reason = "OK") {
    Reply r;
    r.status = status;
    r.reason = std::move(reason);
    r.body = std::move(body);
    return r;
  }
  static Reply NotFound() { return Text("not found", 404, "Not Found"); }
  static Reply Closed() {
    Reply r;
    r.closeWithoutReply = true;
    return r;
  }
  static Reply Hang() {
    Reply r;
    r.hang = true;
    return r;
  }
};

using Handler = std::function<Reply(const SeenRequest&)>;

// A certificate and its key, PEM text.
struct TlsIdentity {
  std::string certificatePem;
  std::string privateKeyPem;
};

class LoopbackServer {
 public:
  LoopbackServer();                               // http
  explicit LoopbackServer(TlsIdentity identity);  // https
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // A route for one path (query ignored), or for every path under a prefix; the exact route
  // wins, then the longest prefix. Unrouted paths get 404.
  void Route(std::string path, Handler handler);
  void RoutePrefix(std::string prefix, Handler handler);

  // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
  std::string Origin() const;
  int Port() const;
  std::vector<SeenRequest> Requests() const;
  size_t RequestCount() const;
  // Connections accepted so far (a TLS handshake that failed still counts).
  size_t ConnectionCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend::testing
