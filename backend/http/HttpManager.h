// Fire-and-callback HTTP GET and form POST with a time-out, on the engine's web requests.
// The transfer runs in the background; every frame the manager walks its queue on the main
// thread, reports finished requests, times out late ones (real time, so neither the time
// scale nor a paused game clock delays it) and reports progress. No cancel, no retry.
// A request with a time-out also carries it on its transfer (a little later than the walk's),
// so the connection ends even while no frame runs. Long downloads take an idle time-out
// instead: they end only when they stop moving.
//
// The single instance lives on a persistent object "HttpManager(Auto)" made by the first
// call; a manager added any other way becomes the instance when it is created.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/http/HttpRequest.h"
#include "engine/core/Component.h"
#include "foundation/security/WWWForm.h"

namespace QPlugin::Http {

class HttpManager : public engine::Component {
 public:
  static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
  static constexpr float DEFAUT_TIMEOUT = 20.0f;

  static engine::WebRequestPtr Post(std::string url, const WWWForm& form, OnHttpResponse onResponse,
                                    OnProgress onProgress, float timeOut);
  static engine::WebRequestPtr SimplePost(std::string url, const WWWForm& form,
                                          OnHttpResponse onResponse, OnProgress onProgress = {});
  static engine::WebRequestPtr Get(std::string url, OnHttpResponse onResponse,
                                   OnProgress onProgress, float TimeOut);
  static engine::WebRequestPtr SimpleGet(std::string url, OnHttpResponse onResponse,
                                         OnProgress onProgress = {});
  // Any request the engine can make (own headers, a raw body), queued and watched like the
  // others. The transfer also gets the time-out, so a hung peer never holds a connection.
  static engine::WebRequestPtr Send(engine::WebRequestOptions options, OnHttpResponse onResponse,
                                    OnProgress onProgress, float timeOut);
  // A transfer that may last as long as it keeps moving: it times out ("TimeOut") once fewer
  // than WebRequestOptions::kIdleMinBytes arrived within `idleTimeOut` seconds.
  static engine::WebRequestPtr SendWhileMoving(engine::WebRequestOptions options,
                                               OnHttpResponse onResponse, OnProgress onProgress,
                                               float idleTimeOut);

  // The instance, made on first use in the current World.
  static HttpManager& Instance();
  static HttpManager* ins() { return ins_; }

  size_t QueuedCount() const { return _reqests.size(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  ~HttpManager() override;

 private:
  engine::WebRequestPtr Queue(engine::WebRequestOptions options, OnHttpResponse onDone,
                              OnProgress onProgress, float timeOut, float idleTimeOut);
  bool TimedOut(HttpRequest& queued, double now) const;
  double Now() const;

  std::vector<HttpRequest> _reqests;
  static inline HttpManager* ins_ = nullptr;
};

}  // namespace QPlugin::Http
