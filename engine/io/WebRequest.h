// One web request and, once done, its reply: status code, error text, response bytes and
// headers. Made by WebRequests, which runs the transfer; callers only read it. file:// and
// http(s):// URLs. The error text is empty on success; transport failures, time-outs, replies
// over their cap and HTTP statuses of 400 and above set it ("HTTP 404 Not Found"), and the
// body stays readable.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What to send. Method is "GET" or "POST" (or any other verb the server knows).
struct WebRequestOptions {
  std::string url;
  std::string method = "GET";
  std::string body;  // sent with a fixed length when not empty or when method is POST
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 0;  // whole transfer; 0 or less: none
  // Fails the transfer when fewer than kIdleMinBytes arrive within this many seconds (rounded
  // up to whole seconds); 0 or less: none. For downloads that may be long but must move.
  double idleTimeoutSeconds = 0;
  static constexpr long long kIdleMinBytes = 1024;
  // The largest reply body taken; 0: WebRequests::kMaxReplyBytes. A larger announced length
  // fails the transfer before its body comes, a body without one as soon as it passes this.
  size_t maxReplyBytes = 0;
  // Not empty: the body is written to this file (made or emptied first) instead of being held,
  // and Text() stays empty. The file holds what came even when the transfer fails.
  std::string downloadFile;
  // Only http and https, for addresses that come from a server (file:// refused).
  bool remoteOnly = false;
  // PEM file of the certificates trusted for https; empty: the system's store. Verification of
  // the peer and of its host name is on either way.
  std::string caFile;
};

class WebRequest {
 public:
  explicit WebRequest(WebRequestOptions options) : options_(std::move(options)) {}

  const std::string& Url() const { return options_.url; }
  const WebRequestOptions& Options() const { return options_; }

  bool IsDone() const { return done_; }
  // Empty on success.
  const std::string& Error() const { return error_; }
  bool Succeeded() const { return done_ && error_.empty(); }
  // The HTTP status (0 before a reply, and for file:// URLs).
  long StatusCode() const { return status_; }
  std::string_view Text() const { return body_; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  // A reply header by name (ignoring case); empty when absent.
  std::string ResponseHeader(std::string_view name) const;
  const std::multimap<std::string, std::string>& ResponseHeaders() const { return headers_; }
  // Downloaded share, 0..1 (0 while the size is unknown, 1 once done).
  float DownloadProgress() const;
  // Body bytes received so far.
  long long ReceivedBytes() const { return received_; }
  // Failed because the reply passed its cap (WebRequestOptions::maxReplyBytes).
  bool ReplyTooLarge() const { return tooLarge_; }

 private:
  friend class WebRequests;
  friend struct WebTransfer;
  WebRequestOptions options_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  std::string reason_;
  std::string body_;
  std::multimap<std::string, std::string> headers_;  // names lower-cased
  long long expected_ = -1;
  long long received_ = 0;
  bool tooLarge_ = false;
};

// A form of text fields sent as application/x-www-form-urlencoded.
class WebForm {
 public:
  void AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
  }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  // "a=1&b=x+y": FormEscape of every name and value (UrlEncoding.h).
  std::string Encoded() const;
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
