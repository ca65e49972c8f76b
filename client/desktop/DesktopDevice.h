// The desktop stand-in for the Android side: a JavaRuntime whose activity and bridge answer
// every function the game uses. Init answers the configured "Config" and "LoginData"; the
// device id, package type, channel and device info are settings; a rewarded video "plays" for
// videoSeconds of real time and completes; interstitials complete at once; the banner is
// shown and hidden; purchases succeed (or fail, are cancelled, answer late or twice, by
// setting); login is a visitor login;
// notifications are kept in a list; review, back press, quit and the rest are recorded.
//
// Every call is recorded in order (Calls, FunctionNames). Answers go through the device's own
// thread and reach the game on the main thread through World::Post.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/bridge/JavaRuntime.h"
#include "client/desktop/AnswerThread.h"
#include "client/desktop/DeviceCall.h"
#include "engine/json/JObject.h"

namespace engine {
class World;
}

namespace GameClient {

class DesktopDevice : public Bridge::JavaRuntime {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;

  static constexpr const char* kBridgeClass = "com.tristack.desktop.NativeBridge";
  static constexpr const char* kCallbackInterface = "com.tristack.desktop.NativeCallback";

  struct Notification {
    std::string title;
    std::string message;
    int64_t timeMillis;
    bool repeatDay;
  };

  // Takes the World's package identifier; installs itself as the runtime in use.
  explicit DesktopDevice(engine::World& world);
  ~DesktopDevice() override;  // uninstalls itself when still in use

  // ---- what the device answers (set before the game asks)
  JObjectPtr initConfig = std::make_shared<QPlugin::Data::Json::JObject>();
  JObjectPtr loginData;  // null: none
  std::string deviceId;  // empty: the game falls back to the platform's identifier
  std::string channelName = "desktop";
  std::string pkgType = "desktop";
  bool videoReady = true;
  // The player closes each video before its end: it starts, and after videoSeconds it ends
  // not watched (a rewarded placement must pay nothing then).
  bool videoClosedEarly = false;
  double videoSeconds = 1.0;
  bool purchasesSucceed = true;
  // How a purchase or restore is answered when purchasesSucceed: at once, after
  // purchaseLateSeconds of real time, or twice with the same answer; Cancel answers a
  // cancelled payment ("cancelled", no object).
  enum class PurchaseAnswer { Now, Late, Twice, Cancel };
  PurchaseAnswer purchaseAnswer = PurchaseAnswer::Now;
  double purchaseLateSeconds = 5;
  // False: "init" is recorded but not answered (a test answers it with Answer).
  bool answerInit = true;
  // Functions the bridge class has no method name for ("getFunc" answers empty).
  std::set<std::string> missingFunctions;

  // ---- what it saw
  std::vector<DeviceCall> Calls() const;
  // The methods called on the bridge object, in order (the native functions).
  std::vector<std::string> FunctionNames() const;
  void ClearCalls();
  bool BannerShown() const { return bannerShown_; }
  bool QuitAsked() const { return quitAsked_; }
  const std::vector<Notification>& Notifications() const { return notifications_; }

  // ---- the other side speaking (through the device's thread, like the real one)
  void Answer(int callbackId, std::string content);
  void SendEvent(std::string evt, std::string content);

  // ---- JavaRuntime
  Bridge::JavaClassPtr FindClass(std::string_view name) override;
  Bridge::JavaObjectPtr NewObject(std::string_view className,
                                  const Bridge::JavaArgs& args) override;

 private:
  class Activity;
  class BridgeClass;
  class BridgeObject;
  friend class Activity;
  friend class BridgeClass;
  friend class BridgeObject;

  void Record(std::string target, std::string_view method, const Bridge::JavaArgs& args);
  Bridge::JavaValue Handle(std::string_view method, const Bridge::JavaArgs& args);
  void AnswerLater(int callbackId, std::string content, double seconds);
  std::string InitAnswer() const;
  std::string Status(bool ok) const;

  engine::World& world_;
  std::string activityName_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Bridge::JavaClassPtr activity_;
  Bridge::JavaClassPtr bridgeClass_;
  Bridge::JavaObjectPtr bridge_;
  Bridge::JavaObjectPtr proxy_;
  mutable std::mutex recordMutex_;
  std::vector<DeviceCall> calls_;
  bool bannerShown_ = false;
  bool quitAsked_ = false;
  int orders_ = 0;
  std::vector<Notification> notifications_;
  AnswerThread answers_;  // last: stops before the rest goes
};

}  // namespace GameClient
