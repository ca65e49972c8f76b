// An HTTP/1.1 server on 127.0.0.1 for the backend tests, plain or over TLS. Each request is
// recorded in arrival order and answered by the handler of its route; a reply can be slow,
// come in slow pieces, be cut off mid-body, never come, or be replaced by a closed
// connection. Connections are kept alive as the client asks. Handlers run on the server's
// threads: guard what they share with the test.
//
// For hostile-server tests a reply can also come without a length (ended by closing),
// chunked, ended by a connection reset, or carry a generated body of any size that is made
// piece by piece as it is sent, so a server of gigabytes costs the test no memory.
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
  long long resetAfterBytes = -1;  // >= 0: reset the connection (RST) after this many body bytes
  bool noLength = false;           // no Content-Length: the body ends when the server closes
  bool chunked = false;            // chunked transfer coding (pieces of pieceBytes, or 64 KB)
  long long generatedBytes = -1;   // >= 0: instead of `body`, this many bytes of generatedFill
  char generatedFill = 'x';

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
  // `bytes` bytes of `fill`, generated while they are sent.
  static Reply Generated(long long bytes, char fill = 'x') {
    Reply r;
    r.generatedBytes = bytes;
    r.generatedFill = fill;
    return r;
  }
  // A redirect to `location` (any scheme: the client is expected to refuse some).
  static Reply Redirect(std::string location, int status = 302) {
    Reply r = Text("", status, status == 301 ? "Moved Permanently" : "Found");
    r.headers.emplace_back("Location", std::move(location));
    return r;
  }
  // The body's length as sent (generated or given).
  size_t BodySize() const {
    return generatedBytes >= 0 ? static_cast<size_t>(generatedBytes) : body.size();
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
