// The game-centre event log: entries appended to numbered files of at most 50, entries
// logged during an upload parked in the pending file, and the frame work that uploads the
// oldest file in batches, sends heartbeats and writes the session's alive mark.
#include <filesystem>

#include "backend/gamecenter/GameCenterFiles.h"
#include "backend/gamecenter/QGameCenter.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"

namespace QPlugin::QGameCenter {

using namespace Data::Json;

namespace {

// A log file this far (in seconds) before now can only come from a clock set decades back.
constexpr std::int64_t kAncientLogSeconds = 1'209'600'000;

GameCenterFiles Files() {
  return GameCenterFiles(engine::EngineIo::Of(*engine::World::Current()).folders().data);
}

bool IsOpenEntry(const JTokenPtr& entry) {
  if (!entry || !entry->IsObject()) return false;
  JTokenPtr type = entry->At("type");
  return type->IsString() && type->AsString() == "open";
}

}  // namespace

void QGameCenter::AddLog(JObjectPtr entry) {
  if (!valuesRead_) ReadValues();
  GameCenterFiles files = Files();
  if (isSendingLog_) {
    pendingList_->Add(entry);
    files.Write(files.Path(PATH_QGAME_EVENT_PENDING), pendingList_->ToString());
    return;
  }
  CheckLogFull();
  logList_->Add(entry);
  files.Write(curLogFile_, logList_->ToString());
}

void QGameCenter::CheckLogFull() {
  if (logList_->Count() < LOG_BATCH_LIMIT) return;
  GameCenterFiles files = Files();
  std::optional<std::int64_t> current = GameCenterFiles::LogNumber(curLogFile_);
  std::int64_t now = nowTime();
  for (std::int64_t n : files.LogFileNumbers()) {
    if (current && n >= *current) break;
    // Written so that no subtraction can overflow whatever number a file name holds.
    if (n <= now - kAncientLogSeconds) files.Remove(files.LogFile(n));
  }
  curLogFile_ = GetNextLogFileName();
  logList_ = MakeToken<JArray>();
}

std::filesystem::path QGameCenter::GetNextLogFileName() {
  GameCenterFiles files = Files();
  std::int64_t n = nowTime();
  while (files.Exists(files.LogFile(n))) ++n;
  return files.LogFile(n);
}

void QGameCenter::MergePendingLog() {
  if (!pendingList_ || pendingList_->Count() == 0) return;
  GameCenterFiles files = Files();
  CheckLogFull();
  for (const JTokenPtr& entry : *pendingList_) logList_->Add(entry);
  pendingList_ = MakeToken<JArray>();
  files.Write(curLogFile_, logList_->ToString());
  files.Remove(files.Path(PATH_QGAME_EVENT_PENDING));
  CheckLogFull();
}

void QGameCenter::SetHbInterval(int value) {
  hbInterval_ = value;
  auto param = MakeToken<JObject>();
  param->Set("hbInterval", value);
  GameCenterFiles files = Files();
  files.Write(files.Path(PATH_PARAM), param->ToString());
}

bool QGameCenter::SendLogs() {
  if (isSendingLog_) return false;
  GameCenterFiles files = Files();
  std::vector<std::int64_t> numbers = files.LogFileNumbers();
  if (numbers.empty()) return false;
  isSendingLog_ = true;
  std::filesystem::path file = files.LogFile(numbers.front());
  JArrayPtr entries = JArray::OptParse(files.Read(file).value_or(""));

  JArrayPtr batch = entries, rest;
  if (entries->Count() > LOG_BATCH_LIMIT) {
    batch = MakeToken<JArray>();
    rest = MakeToken<JArray>();
    int i = 0;
    for (const JTokenPtr& entry : *entries) (i++ < LOG_BATCH_LIMIT ? batch : rest)->Add(entry);
  }
  bool sessionStart = false;
  for (const JTokenPtr& entry : *batch) sessionStart |= IsOpenEntry(entry);

  auto p = MakeToken<JObject>();
  p->Set("logs", batch);
  p->Set("time", nowTime());
  if (sessionStart) {
    std::string appId = appConfig_ ? appConfig_->AppID() : std::string();
    if (appId.empty()) {
      engine::LogError("[QGameCenter] Report failed: AppID is null");
      isSendingLog_ = false;
      return false;
    }
    p->Set("appId", appId);
    p->Set("pkgType", appConfig_->PkgType());
    p->Set("pkgVersion", appConfig_->PkgVersion());
    p->Set("udid", appConfig_->UDID());
    p->Set("info", JTokenPtr(appConfig_->DeviceInfo()));
  }

  RequestAPI("Report.Upload", p,
             [file, rest](const std::optional<std::string>& netErr,
                          const std::optional<std::string>& err, const JTokenPtr& ret) {
               GameCenterFiles files = Files();
               if (netErr) {
                 engine::LogError("[QGameCenter] Report failed: " + *netErr);
                 MergePendingLog();
                 isSendingLog_ = false;
                 return;
               }
               if (err) engine::LogError("[QGameCenter] Report error: " + *err);
               bool current = file == curLogFile_;
               if (!rest) {
                 files.Remove(file);
                 if (current) {
                   logList_ = MakeToken<JArray>();
                   curLogFile_ = GetNextLogFileName();
                 }
               } else {
                 files.Write(file, rest->ToString());
                 if (current) logList_ = rest;
               }
               MergePendingLog();
               isSendingLog_ = false;

               if (ret && ret->IsObject()) {
                 int hb = ret->At("hbTime")->OptInt(0);
                 if (hb != hbInterval_) SetHbInterval(hb);
                 JTokenPtr config = ret->At("config");
                 if (config->IsObject()) {
                   config_ = config->AsObject();
                   files.Write(files.Path(PATH_CONFIG), config_->ToString());
                 }
                 OnConfigInited.Invoke(Config());
               }
             });
  return true;
}

void QGameCenter::Update() {
  const float dt = world().time().unscaledDeltaTime;
  if (world().application().internetReachability != engine::NetworkReachability::NotReachable) {
    checkSendLogTimer += dt;
    if (checkSendLogTimer >= 1) {
      checkSendLogTimer = 0;
      std::int64_t now = nowTime();
      if (now - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = now;
    }
    if (hbInterval_ > 0) {
      heartbeatTimer += dt;
      if (heartbeatTimer >= static_cast<float>(hbInterval_)) {
        heartbeatTimer = 0;
        auto p = MakeToken<JObject>();
        p->Set("sessionId", sessionID());
        RequestAPI("Report.Alive", p, {});
      }
    }
  }
  setAliveTimer += dt;
  if (setAliveTimer >= 5) {
    setAliveTimer = 0;
    WriteSession(nowTime());
  }
}

}  // namespace QPlugin::QGameCenter
