// The request queue and its frame walk.
#include "backend/http/HttpManager.h"

#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(QPlugin::Http::HttpManager, "HttpManager");

namespace QPlugin::Http {

HttpManager& HttpManager::Instance() {
  if (!ins_) {
    engine::World* world = engine::World::Current();
    engine::Object* o = world->CreateObject("HttpManager(Auto)");
    world->KeepAcrossLoads(o);
    o->AddComponent<HttpManager>();  // Awake makes it the instance
  }
  return *ins_;
}

void HttpManager::Awake() {
  ins_ = this;
}

void HttpManager::OnDestroy() {
  if (ins_ == this) ins_ = nullptr;
}

HttpManager::~HttpManager() {
  if (ins_ == this) ins_ = nullptr;
}

double HttpManager::Now() const {
  return world().time().realtimeSinceStartup;
}

engine::WebRequestPtr HttpManager::Queue(engine::WebRequestOptions options, OnHttpResponse onDone,
                                         OnProgress onProgress, float timeOut) {
  auto www = engine::EngineIo::Of(world()).web().Send(std::move(options));
  _reqests.push_back({www, std::move(onDone), std::move(onProgress), Now(), timeOut});
  return www;
}

engine::WebRequestPtr HttpManager::Send(engine::WebRequestOptions options,
                                        OnHttpResponse onResponse, OnProgress onProgress,
                                        float timeOut) {
  return Instance().Queue(std::move(options), std::move(onResponse), std::move(onProgress),
                          timeOut);
}

engine::WebRequestPtr HttpManager::Post(std::string url, const WWWForm& form,
                                        OnHttpResponse onResponse, OnProgress onProgress,
                                        float timeOut) {
  engine::WebRequestOptions o;
  o.url = std::move(url);
  o.method = "POST";
  o.body = form.Data();
  o.headers.emplace_back("Content-Type", std::string(WWWForm::kContentType));
  return Send(std::move(o), std::move(onResponse), std::move(onProgress), timeOut);
}

engine::WebRequestPtr HttpManager::SimplePost(std::string url, const WWWForm& form,
                                              OnHttpResponse onResponse, OnProgress onProgress) {
  return Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

engine::WebRequestPtr HttpManager::Get(std::string url, OnHttpResponse onResponse,
                                       OnProgress onProgress, float TimeOut) {
  engine::WebRequestOptions o;
  o.url = std::move(url);
  return Send(std::move(o), std::move(onResponse), std::move(onProgress), TimeOut);
}

engine::WebRequestPtr HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse,
                                             OnProgress onProgress) {
  return Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

// Each request is taken off the queue before its callback runs, so a callback that throws
// (the engine logs it and this frame's walk ends) never sees its request reported twice.
void HttpManager::Update() {
  const double now = Now();
  size_t i = 0;
  while (i < _reqests.size()) {
    HttpRequest& queued = _reqests[i];
    if (queued.www->IsDone()) {
      HttpRequest req = std::move(queued);
      _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
      const std::string& error = req.www->Error();
      req.CallOnDone(error.empty() ? std::nullopt : std::optional<std::string>(error));
      req.CallOnProgress();
    } else if (queued.TimeOut > 0 && now - queued.AddTime >= queued.TimeOut) {
      HttpRequest req = std::move(queued);
      _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
      // Its result would never be reported: the transfer is stopped once the callbacks ran
      // (after the progress call, which still sees the progress it had reached).
      struct AbortAfter {
        engine::WebRequests& web;
        engine::WebRequestPtr www;
        ~AbortAfter() { web.Abort(www); }
      } abort{engine::EngineIo::Of(world()).web(), req.www};
      req.CallOnDone(std::string(TIMEOUT_ERROR));
      req.CallOnProgress();
    } else {
      queued.CallOnProgress();
      ++i;
    }
  }
}

}  // namespace QPlugin::Http
