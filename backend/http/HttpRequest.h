// One request queued in the HttpManager: the running engine request, its callbacks, when it
// was queued (real seconds since start) and its time-outs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/io/WebRequests.h"

namespace QPlugin::Http {

// `error` is none on success; `www` is the request, through which the reply is read.
using OnHttpResponse =
    std::function<void(const std::optional<std::string>& error, const engine::WebRequestPtr& www)>;
// The request's download progress, 0 to 1.
using OnProgress = std::function<void(float progress)>;

struct HttpRequest {
  engine::WebRequestPtr www;
  OnHttpResponse onDone;
  OnProgress onProgress;
  double AddTime = 0;  // real seconds since application start
  float TimeOut = 0;   // seconds; 0 or less: none
  // Seconds without kIdleMinBytes of progress before it times out; 0 or less: none. The walk
  // keeps when the last such progress was seen and how much had come by then.
  float IdleTimeOut = 0;
  double MovedTime = 0;
  long long MovedBytes = 0;

  void CallOnDone(const std::optional<std::string>& error) const;
  void CallOnProgress() const;
};

}  // namespace QPlugin::Http
