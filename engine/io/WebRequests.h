// Web requests over libcurl. The polled form runs every started transfer through one curl
// multi handle that Poll() drives once a frame without blocking; finished requests are
// completed there and their callbacks run on the main thread. The blocking form runs one
// transfer to its end on the calling thread. TLS peer and host verification stay on, only
// http, https and file are allowed (redirects: http and https only), and "Expect:" is dropped.
// Replies over kMaxReplyBytes fail rather than exhaust memory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"

namespace engine {

using WebRequestPtr = std::shared_ptr<WebRequest>;
using WebRequestDone = std::function<void(const WebRequestPtr&)>;

class WebRequests {
 public:
  static constexpr size_t kMaxReplyBytes = size_t{512} << 20;

  WebRequests();
  ~WebRequests();  // aborts what still runs (no callbacks)
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Starts a transfer; `onDone` (may be empty) runs in the Poll() that sees it finish.
  WebRequestPtr Send(WebRequestOptions options, WebRequestDone onDone = {});
  WebRequestPtr Get(std::string url, WebRequestDone onDone = {});
  WebRequestPtr Post(std::string url, const WebForm& form, WebRequestDone onDone = {});
  WebRequestPtr Post(std::string url, std::string body, std::string contentType,
                     WebRequestDone onDone = {});

  // Runs `options` to its end on this thread and returns the finished request.
  static WebRequestPtr SendBlocking(WebRequestOptions options);
  static WebRequestPtr GetBlocking(std::string url);

  // Drives the running transfers and completes those that finished. Once a frame; never blocks.
  void Poll();
  // Poll() until `request` is done, waiting on the sockets in between (for blocking loads
  // that want the other transfers to go on).
  void Wait(const WebRequestPtr& request);
  // Stops a running transfer; it completes at once with the error "Aborted" (no callback).
  void Abort(const WebRequestPtr& request);
  size_t Running() const;
  // Waits up to `seconds` for activity on the running transfers' sockets (returns at once
  // without any): what a frame clock that runs faster than real time waits so that it never
  // outruns the network.
  void WaitForActivity(double seconds);

  // The certificates trusted by requests that name none (WebRequestOptions::caFile); empty:
  // the system's store. For a private deployment and for tests with their own certificate.
  void SetCaFile(std::string pemFile) { caFile_ = std::move(pemFile); }
  const std::string& CaFile() const { return caFile_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string caFile_;
};

}  // namespace engine
