// The game-centre client: service calls, start-up and resume, sessions and accounts, the
// remote configuration and the service's addresses. The event log and its uploads are in
// QGameCenterLog.cpp.
#include "backend/gamecenter/QGameCenter.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "backend/gamecenter/ApiReply.h"
#include "backend/gamecenter/GameCenterFiles.h"
#include "backend/gamecenter/RawDeflate.h"
#include "backend/http/HttpManager.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/io/UrlEncoding.h"
#include "engine/template/ComponentRegistry.h"

#ifndef TRISTACK_QGAME_BASE_URL
#define TRISTACK_QGAME_BASE_URL "https://qgame.example.com"
#endif

namespace QPlugin::QGameCenter {

using namespace Data::Json;

}  // namespace QPlugin::QGameCenter

ENGINE_COMPONENT(QPlugin::QGameCenter::QGameCenter, "QGameCenter");

namespace QPlugin::QGameCenter {

namespace {

// The build's origin, unless the environment names another (a private deployment; the test
// runs point it at a closed port on this machine, so no test reaches out).
std::string& BaseUrl() {
  static std::string url = [] {
    const char* env = std::getenv("TRISTACK_QGAME_BASE_URL");
    return std::string(env && *env ? env : TRISTACK_QGAME_BASE_URL);
  }();
  return url;
}

std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

GameCenterFiles Files(engine::World& world) {
  return GameCenterFiles(engine::EngineIo::Of(world).folders().data);
}

GameCenterFiles Files() {
  return Files(*engine::World::Current());
}

engine::SettingsStore& Prefs() {
  return engine::EngineIo::Of(*engine::World::Current()).settings();
}

// 128 random bits as 32 lower-case hex digits.
std::string NewUniqueId() {
  std::random_device device;
  std::string id;
  char hex[9];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(device()));
    id += hex;
  }
  return id;
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

std::string ApiPath(std::string_view a) {
  std::string path;
  for (char c : a)
    path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings, clock and process state

const std::string& QGameCenter::BASE_URL() {
  return BaseUrl();
}

void QGameCenter::SetBaseURL(std::string origin) {
  while (!origin.empty() && origin.back() == '/') origin.pop_back();
  BaseUrl() = std::move(origin);
}

void QGameCenter::SetClock(std::function<std::int64_t()> unixMillis) {
  Clock() = std::move(unixMillis);
}

std::int64_t QGameCenter::nowTime() {
  if (Clock()) return Clock()() / 1000;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000;
}

void QGameCenter::ResetProcessState() {
  config_ = nullptr;
  appConfig_ = nullptr;
  curUid_.clear();
  sessionID_.reset();
  valuesRead_ = false;
  sessionStart_ = 0;
  hbInterval_ = 0;
  isSendingLog_ = false;
  pendingList_ = nullptr;
  logList_ = nullptr;
  curLogFile_.clear();
}

const JObjectPtr& QGameCenter::Config() {
  if (!config_) config_ = MakeToken<JObject>();
  return config_;
}

// ---------------------------------------------------------------------------------------------
// Service calls

void QGameCenter::RequestAPI(std::string_view a, JObjectPtr p, ApiCallback cb) {
  auto body = MakeToken<JObject>();
  body->Set("P", std::move(p));
  engine::WebRequestOptions o;
  o.url = BASE_URL() + "/api/" + ApiPath(a);
  o.method = "POST";
  o.body = RawDeflate(body->ToString());
  o.headers.emplace_back("Content-Type", "application/json");
  o.headers.emplace_back("Content-Encoding", "deflate");
  std::string call(a);
  Http::HttpManager::Send(
      std::move(o),
      [call, cb = std::move(cb)](const std::optional<std::string>& error,
                                 const engine::WebRequestPtr& www) {
        try {
          ApiReply reply = ReadApiReply(error.value_or(""), www->Text(),
                                        www->ResponseHeader("Content-Encoding"));
          if (cb) cb(reply.netErr, reply.err, reply.ret);
        } catch (const std::exception& e) {
          engine::LogError("[QGameCenter] " + call + ": " + e.what());
        } catch (...) {
          engine::LogError("[QGameCenter] " + call + ": failed");
        }
      },
      {}, REQUEST_TIMEOUT);
}

void QGameCenter::CheckFeedbackRedPoint(const std::string& /*uid*/, std::function<void(bool)> cb) {
  auto p = MakeToken<JObject>();
  p->Set("appId", appConfig_ ? appConfig_->AppID() : std::string());
  p->Set("udid", appConfig_ ? appConfig_->UDID() : std::string());
  p->Set("uid", curUid_);
  RequestAPI("Feedback.RedPoint", p,
             [cb = std::move(cb)](const auto&, const auto&, const JTokenPtr& ret) {
               if (cb) cb(ret ? ret->OptBool(false) : false);
             });
}

std::string QGameCenter::FeedBackURL() {
  if (!appConfig_) return BASE_URL() + "/feedback?uid=" + engine::PercentEscape(curUid_);
  return BASE_URL() + "/feedback?appId=" + engine::PercentEscape(appConfig_->AppID()) +
         "&udid=" + engine::PercentEscape(appConfig_->UDID()) +
         "&uid=" + engine::PercentEscape(curUid_);
}

std::string QGameCenter::CheckUpdateURL() {
  return BASE_URL() + "/api/update/check";
}

// ---------------------------------------------------------------------------------------------
// Start-up, resume and sessions

void QGameCenter::Init(std::shared_ptr<QGameConfig> config) {
  if (!valuesRead_) ReadValues();
  appConfig_ = std::move(config);

  GameCenterFiles files = Files();
  std::int64_t last = 0;
  if (auto text = files.Read(files.Path(PATH_SESSION))) {
    JObjectPtr session = JObject::OptParse(*text);
    sessionID_ = session->At("se")->GetString();
    sessionStart_ = session->At("start")->OptLong(0);
    last = session->At("last")->OptLong(0);
  }
  std::int64_t now = nowTime();
  if (!sessionID_ || last < sessionStart_ || now < last) {
    NewSession();
  } else if (now - last > SESSION_INTERVAL) {
    LogClose(last);
    NewSession();
  }

  engine::World& world = *engine::World::Current();
  if (!world.FindObjectOfType<QGameCenter>()) {
    engine::Object* o = world.CreateObject("QGameCenter");
    world.KeepAcrossLoads(o);
    o->AddComponent<QGameCenter>();
  }
  if (OnConfigInited.HasSubscribers()) OnConfigInited.Invoke(Config());
}

void QGameCenter::ReadValues() {
  valuesRead_ = true;
  GameCenterFiles files = Files();
  files.CreateFolder(PATH_QGAME);
  files.CreateFolder(PATH_QGAME_EVENT);
  UpgradeFromOldVersion();

  if (auto text = files.Read(files.Path(PATH_PARAM)))
    hbInterval_ = JObject::OptParse(*text)->At("hbInterval")->OptInt(0);
  auto configText = files.Read(files.Path(PATH_CONFIG));
  config_ = configText ? JObject::OptParse(*configText) : MakeToken<JObject>();

  logList_ = MakeToken<JArray>();
  std::vector<std::int64_t> numbers = files.LogFileNumbers();
  JArrayPtr newest;
  if (!numbers.empty())
    newest = JArray::OptParse(files.Read(files.LogFile(numbers.back())).value_or(""));
  if (newest && newest->Count() < LOG_BATCH_LIMIT) {
    curLogFile_ = files.LogFile(numbers.back());
    logList_ = newest;
  } else {
    curLogFile_ = GetNextLogFileName();
  }

  pendingList_ = MakeToken<JArray>();
  if (auto text = files.Read(files.Path(PATH_QGAME_EVENT_PENDING))) {
    pendingList_ = JArray::OptParse(*text);
    MergePendingLog();
  }
}

void QGameCenter::UpgradeFromOldVersion() {
  engine::SettingsStore& prefs = Prefs();
  GameCenterFiles files = Files();
  if (prefs.HasKey(PREF_HB_INTERVAL)) {
    auto param = MakeToken<JObject>();
    param->Set("hbInterval", prefs.GetInt(PREF_HB_INTERVAL));
    prefs.DeleteKey(PREF_HB_INTERVAL);
    files.Write(files.Path(PATH_PARAM), param->ToString());
  }
  if (prefs.HasKey(PREF_CONFIG)) {
    std::string text = prefs.GetString(PREF_CONFIG);
    prefs.DeleteKey(PREF_CONFIG);
    files.Write(files.Path(PATH_CONFIG), text);
  }
  std::int64_t alive = 0;
  if (prefs.HasKey(PREF_SE_ALIVE)) {
    alive = ParseLong(prefs.GetString(PREF_SE_ALIVE)).value_or(0);
    prefs.DeleteKey(PREF_SE_ALIVE);
  }
  if (prefs.HasKey(PREF_SE_NOW)) {
    std::string text = prefs.GetString(PREF_SE_NOW);
    prefs.DeleteKey(PREF_SE_NOW);
    size_t comma = text.find(',');
    if (comma != std::string::npos) {
      std::string id = text.substr(0, comma);
      size_t next = text.find(',', comma + 1);
      auto start = ParseLong(std::string_view(text).substr(comma + 1, next - comma - 1));
      if (start && *start > 0 && !id.empty() && alive >= *start) {
        auto session = MakeToken<JObject>();
        session->Set("se", id);
        session->Set("start", *start);
        session->Set("last", alive);
        files.Write(files.Path(PATH_SESSION), session->ToString());
      }
    }
  }
  if (prefs.HasKey(PREF_SE_LOG)) {
    std::string text = prefs.GetString(PREF_SE_LOG);
    prefs.DeleteKey(PREF_SE_LOG);
    files.Write(GetNextLogFileName(), text);
  }
}

void QGameCenter::WriteSession(std::int64_t last) {
  auto session = MakeToken<JObject>();
  session->Set("se", sessionID_.value_or(""));
  session->Set("start", sessionStart_);
  session->Set("last", last);
  GameCenterFiles files = Files();
  files.Write(files.Path(PATH_SESSION), session->ToString());
}

void QGameCenter::NewSession() {
  sessionID_ = NewUniqueId();
  sessionStart_ = nowTime();
  WriteSession(sessionStart_);
  auto open = MakeToken<JObject>();
  open->Set("type", "open");
  open->Set("sid", *sessionID_);
  open->Set("time", sessionStart_);
  if (!curUid_.empty()) open->Set("uid", curUid_);
  AddLog(open);
}

void QGameCenter::LogClose(std::int64_t time) {
  auto close = MakeToken<JObject>();
  close->Set("type", "close");
  close->Set("sid", sessionID_.value_or(""));
  close->Set("time", time);
  AddLog(close);
}

void QGameCenter::SetAccount(const std::string& uid, const std::string& name) {
  if (curUid_ == uid && !uid.empty()) return;
  if (!curUid_.empty()) {
    LogClose(nowTime());
    NewSession();
  }
  curUid_ = uid;
  auto login = MakeToken<JObject>();
  login->Set("type", "login");
  login->Set("time", nowTime());
  login->Set("sid", sessionID_.value_or(""));
  login->Set("uid", curUid_);
  login->Set("name", name);
  AddLog(login);
}

// ---------------------------------------------------------------------------------------------
// Application events

void QGameCenter::WriteAlive(engine::World& world) {
  engine::EngineIo::Of(world).settings().SetString(PREF_SE_ALIVE, std::to_string(nowTime()));
}

void QGameCenter::OnApplicationPause(bool paused) {
  if (paused)
    WriteAlive(world());
  else
    Init(appConfig_);
}

void QGameCenter::OnApplicationQuit() {
  WriteAlive(world());
}

void QGameCenter::OnDestroy() {
  WriteAlive(world());
}

}  // namespace QPlugin::QGameCenter
