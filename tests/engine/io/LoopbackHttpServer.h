// A small HTTP/1.1 server on 127.0.0.1 for the web request tests, on plain POSIX sockets: one
// connection at a time, "Connection: close" replies, every request recorded. A handler decides
// each reply; a reply can also hang until the server stops (for time-outs and aborts).
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

struct HttpRequestSeen {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool hang = false;  // send nothing until the server stops
};

class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::function<HttpReply(const HttpRequestSeen&)> handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
  }
  std::vector<HttpRequestSeen> Requests() const;

 private:
  void Run();
  void Serve(int fd);
  bool WaitReadable(int fd) const;  // false once stopping

  std::function<HttpReply(const HttpRequestSeen&)> handler_;
  int listenFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<HttpRequestSeen> requests_;
  std::thread thread_;
};

}  // namespace engine::testing
