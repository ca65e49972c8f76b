// The loopback HTTP server of the web request tests.
#include "tests/engine/io/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace engine::testing {

// Answers HTTP requests on a loopback port from one background thread. The constructor binds and
// listens before it starts the thread, so the port is known and connections can queue once it
// returns. The thread waits in WaitReadable, accepts a connection and lets Serve read, record and
// answer the request. The destructor ends the waits with one byte in the stop pipe; nobody reads
// that byte, so the pipe stays readable for later waits too. The handler runs on the server
// thread.
LoopbackHttpServer::LoopbackHttpServer(std::function<HttpReply(const HttpRequestSeen&)> handler)
    : handler_(std::move(handler)) {
  if (::pipe(stopPipe_) != 0) throw std::runtime_error("pipe");
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname then reads back the one it chose.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  char c = 'x';
  (void)!::write(stopPipe_[1], &c, 1);
  // The thread polls these descriptors, so they may be closed only after it has ended.
  thread_.join();
  ::close(listenFd_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

std::vector<HttpRequestSeen> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool LoopbackHttpServer::WaitReadable(int fd) const {
  pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  while (true) {
    int n = ::poll(fds, 2, -1);
    if (n < 0) continue;
    // The stop pipe is looked at first, so a client with data ready can't delay the shutdown.
    if (fds[1].revents) return false;
    if (fds[0].revents) return true;
  }
}

void LoopbackHttpServer::Run() {
  while (WaitReadable(listenFd_)) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Serve(fd);
    ::close(fd);
  }
}

void LoopbackHttpServer::Serve(int fd) {
  std::string data;
  char buf[8192];
  size_t headerEnd;
  // The end of the header may be split across reads, so the whole of the collected data is
  // searched again. The last read may already hold part of the body.
  while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (!WaitReadable(fd)) return;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return;
    data.append(buf, static_cast<size_t>(n));
  }
  HttpRequestSeen req;
  std::string head = data.substr(0, headerEnd);
  size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  size_t sp1 = requestLine.find(' '), sp2 = requestLine.find(' ', sp1 + 1);
  req.method = requestLine.substr(0, sp1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives two characters from position 4:
  // "/a".
  req.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
  size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    size_t end = head.find("\r\n", pos);
    if (end == std::string::npos) end = head.size();
    std::string line = head.substr(pos, end - pos);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      size_t v = line.find_first_not_of(' ', colon + 1);
      req.headers[name] = v == std::string::npos ? "" : line.substr(v);
    }
    pos = end + 2;
  }
  size_t length =
      req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
  req.body = data.substr(headerEnd + 4);
  while (req.body.size() < length) {
    if (!WaitReadable(fd)) return;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return;
    req.body.append(buf, static_cast<size_t>(n));
  }
  {
    // Recorded before the handler runs, so a request whose reply hangs is seen as well. The lock
    // is released first, which lets a handler call Requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(req);
  }
  HttpReply reply = handler_(req);
  if (reply.hang) {
    // Hold the connection open, silent, until the server stops.
    pollfd stop{stopPipe_[0], POLLIN, 0};
    while (::poll(&stop, 1, -1) <= 0) {
    }
    return;
  }
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  out += reply.body;
  size_t sent = 0;
  while (sent < out.size()) {
    // send may take only part of the data. MSG_NOSIGNAL turns a client that has gone away into an
    // error return; SIGPIPE would end the test process.
    ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace engine::testing
