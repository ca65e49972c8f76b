// The game's client of its game-centre service:
//   - RequestAPI: every service call, a compressed JSON body posted to BASE_URL/api/...,
//     answered with exactly one of a transport error, a service error or the payload;
//   - play sessions (open, close and login entries) in an event log under "qgame/event/",
//     uploaded in batches of at most 50, at most every 5 s, while the network is reachable;
//   - the heartbeat at the interval the service asks for;
//   - the remote configuration, kept in "qgame/config" and published through OnConfigInited;
//   - the addresses of the feedback page and of the update check.
// Everything is static but the timing fields, which live on one persistent component
// ("QGameCenter") that drives uploads, heartbeats and the session's alive mark every frame.
// Main thread only; the static functions work on engine::World::Current().
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/gamecenter/ConfigInitedEvent.h"
#include "backend/gamecenter/QGameConfig.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"

namespace engine {
class World;
}

namespace QPlugin::QGameCenter {

// netErr: transport error; err: service error; ret: the payload. Exactly one is set.
using ApiCallback =
    std::function<void(const std::optional<std::string>& netErr,
                       const std::optional<std::string>& err, const Data::Json::JTokenPtr& ret)>;

class QGameCenter : public engine::Component {
 public:
  static constexpr std::string_view PATH_QGAME = "qgame";
  static constexpr std::string_view PATH_QGAME_EVENT = "qgame/event";
  static constexpr std::string_view PATH_QGAME_EVENT_PENDING = "qgame/event/pending";
  static constexpr std::string_view PATH_CONFIG = "qgame/config";
  static constexpr std::string_view PATH_PARAM = "qgame/param";
  static constexpr std::string_view PATH_SESSION = "qgame/session";
  static constexpr std::string_view PREF_SE_LOG = "Q_SESSION_LOG";
  static constexpr std::string_view PREF_SE_NOW = "Q_SESSION_NOW";
  static constexpr std::string_view PREF_SE_ALIVE = "Q_ALIVE";
  static constexpr std::string_view PREF_HB_INTERVAL = "Q_HB_INTERVAL";
  static constexpr std::string_view PREF_CONFIG = "Q_CONFIG";
  static constexpr int SESSION_INTERVAL = 30;
  static constexpr int LOG_BATCH_LIMIT = 50;
  static constexpr int LOG_SEND_INTERVAL = 5;
  // Every call ends by then at the latest (as a transport error "TimeOut"), so a peer that
  // never answers can't hold an upload in flight for the rest of the run.
  static constexpr float REQUEST_TIMEOUT = 20.0f;

  // The service origin (scheme and host, no trailing "/"): a build setting, replaceable at
  // run time (a private deployment, the tests' loopback server).
  static const std::string& BASE_URL();
  static void SetBaseURL(std::string origin);

  static void Init(std::shared_ptr<QGameConfig> config);
  static void SetAccount(const std::string& uid, const std::string& name);
  static void RequestAPI(std::string_view a, Data::Json::JObjectPtr p, ApiCallback cb);
  static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb);
  // Query values are percent-encoded.
  static std::string FeedBackURL();
  static std::string CheckUpdateURL();
  static const std::string& CurUid() { return curUid_; }
  static const std::shared_ptr<QGameConfig>& AppConfig() { return appConfig_; }
  static void SetValid() {}

  // Raised with Config after each Init and after each upload reply that is an object.
  static inline ConfigInitedEvent OnConfigInited;
  static const Data::Json::JObjectPtr& Config();

  // ---- for observers and tests
  static std::string sessionID() { return sessionID_.value_or(""); }
  static std::int64_t sessionStart() { return sessionStart_; }
  static int hbInterval() { return hbInterval_; }
  static bool isSendingLog() { return isSendingLog_; }
  static const std::filesystem::path& curLogFile() { return curLogFile_; }
  // Unix milliseconds now; the device clock unless replaced.
  static void SetClock(std::function<std::int64_t()> unixMillis);
  static std::int64_t nowTime();
  // Forgets the static state, as a new process starts (subscribers and the clock stay).
  static void ResetProcessState();

  // ---- the component
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static void ReadValues();
  static void UpgradeFromOldVersion();
  static void NewSession();
  static void AddLog(Data::Json::JObjectPtr entry);
  static void LogClose(std::int64_t time);
  static void CheckLogFull();
  static std::filesystem::path GetNextLogFileName();
  static void MergePendingLog();
  static bool SendLogs();
  static void WriteSession(std::int64_t last);
  static void WriteAlive(engine::World& world);
  static void SetHbInterval(int value);

  float heartbeatTimer = 0;
  float checkSendLogTimer = 100;
  std::int64_t lastSendLog = 0;
  float setAliveTimer = 100;

  static inline Data::Json::JObjectPtr config_;
  static inline std::shared_ptr<QGameConfig> appConfig_;
  static inline std::string curUid_;
  static inline std::optional<std::string> sessionID_;
  static inline bool valuesRead_ = false;
  static inline std::int64_t sessionStart_ = 0;
  static inline int hbInterval_ = 0;
  static inline bool isSendingLog_ = false;
  static inline Data::Json::JArrayPtr pendingList_;
  static inline Data::Json::JArrayPtr logList_;
  static inline std::filesystem::path curLogFile_;
};

}  // namespace QPlugin::QGameCenter
