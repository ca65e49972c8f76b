#include "client/desktop/DesktopDevice.h"

#include "client/NativeFuncs.h"
#include "client/desktop/DesktopObjects.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/json/JToken.h"

namespace GameClient {

using Bridge::JavaArgs;
using Bridge::JavaError;
using Bridge::JavaValue;
using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JTokenPtr;

namespace {

constexpr const char* kBridgeTarget = "bridge";

int CallbackId(const JavaArgs& args, size_t at) {
  return at < args.size() ? int(Bridge::IntegerOf(args[at], -1)) : -1;
}

std::string Arg(const JavaArgs& args, size_t at) {
  return at < args.size() ? Bridge::TextOf(args[at]) : std::string();
}

}  // namespace

// The application's activity: loads the other side and names its bridge class.
class DesktopDevice::Activity : public Bridge::JavaClass {
 public:
  explicit Activity(DesktopDevice& d) : d_(d) {}
  std::string Name() const override { return d_.activityName_; }
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override {
    d_.Record(Name(), method, args);
    if (method == "loadAll") return {};
    if (method == "getV" && args.size() == 1) {
      const int64_t which = Bridge::IntegerOf(args[0], -1);
      if (which == 2) return std::string(kBridgeClass);
      if (which == 3) return std::string(kCallbackInterface);
      return std::string();
    }
    throw JavaError(Name() + " has no static method " + std::string(method));
  }

 private:
  DesktopDevice& d_;
};

// The bridge class: the method name of each function id, and the bridge object.
class DesktopDevice::BridgeClass : public Bridge::JavaClass {
 public:
  explicit BridgeClass(DesktopDevice& d) : d_(d) {}
  std::string Name() const override { return kBridgeClass; }
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override {
    d_.Record(Name(), method, args);
    if (method == "getV" && args.size() == 1 && Bridge::IntegerOf(args[0], -1) == 3)
      return std::string(kCallbackInterface);
    if (method == "getFunc" && args.size() == 1) {
      const int64_t id = Bridge::IntegerOf(args[0], -1);
      for (const auto& [name, fid] : NativeFuncIds())
        if (fid == id) return d_.missingFunctions.count(name) ? std::string() : name;
      return std::string();
    }
    if (method == "ins") return d_.bridge_;
    throw JavaError(Name() + " has no static method " + std::string(method));
  }

 private:
  DesktopDevice& d_;
};

class DesktopDevice::BridgeObject : public Bridge::JavaObject {
 public:
  explicit BridgeObject(DesktopDevice& d) : d_(d) {}
  std::string ClassName() const override { return kBridgeClass; }
  JavaValue Call(std::string_view method, const JavaArgs& args) override {
    d_.Record(kBridgeTarget, method, args);
    return d_.Handle(method, args);
  }

 private:
  DesktopDevice& d_;
};

DesktopDevice::DesktopDevice(engine::World& world)
    : world_(world),
      activityName_(engine::Platform::Of(world).identifier + ".AppActivity"),
      answers_(world) {
  activity_ = std::make_shared<Activity>(*this);
  bridgeClass_ = std::make_shared<BridgeClass>(*this);
  bridge_ = std::make_shared<BridgeObject>(*this);
  JavaRuntime::Use(this);
}

DesktopDevice::~DesktopDevice() {
  *alive_ = false;
  if (JavaRuntime::Installed() && &JavaRuntime::Current() == this) JavaRuntime::Use(nullptr);
}

Bridge::JavaClassPtr DesktopDevice::FindClass(std::string_view name) {
  if (name == activityName_) return activity_;
  if (name == kBridgeClass) return bridgeClass_;
  throw JavaError("no class " + std::string(name));
}

Bridge::JavaObjectPtr DesktopDevice::NewObject(std::string_view className, const JavaArgs& args) {
  Record(std::string(className), "<init>", args);
  if (className == "java.util.HashMap") return std::make_shared<DesktopHashMap>();
  if (className == "java.lang.String" || className == "java.lang.Integer" ||
      className == "java.lang.Boolean" || className == "java.lang.Double" ||
      className == "org.json.JSONArray")
    return std::make_shared<DesktopBox>(std::string(className), Arg(args, 0));
  throw JavaError("no class " + std::string(className));
}

void DesktopDevice::Record(std::string target, std::string_view method, const JavaArgs& args) {
  DeviceCall call{std::move(target), std::string(method), {}};
  for (const JavaValue& a : args) call.args.push_back(DeviceArgText(a));
  std::lock_guard<std::mutex> lock(recordMutex_);
  calls_.push_back(std::move(call));
}

std::vector<DeviceCall> DesktopDevice::Calls() const {
  std::lock_guard<std::mutex> lock(recordMutex_);
  return calls_;
}

std::vector<std::string> DesktopDevice::FunctionNames() const {
  std::lock_guard<std::mutex> lock(recordMutex_);
  std::vector<std::string> names;
  for (const DeviceCall& c : calls_)
    if (c.target == kBridgeTarget) names.push_back(c.method);
  return names;
}

void DesktopDevice::ClearCalls() {
  std::lock_guard<std::mutex> lock(recordMutex_);
  calls_.clear();
}

// ---- answers

void DesktopDevice::Answer(int callbackId, std::string content) {
  if (!proxy_) return;
  answers_.Send([proxy = proxy_, callbackId, content = std::move(content)] {
    proxy->Call("onCallback", {int32_t(callbackId), content});
  });
}

void DesktopDevice::SendEvent(std::string evt, std::string content) {
  if (!proxy_) return;
  answers_.Send([proxy = proxy_, evt = std::move(evt), content = std::move(content)] {
    proxy->Call("onEvent", {evt, content});
  });
}

// After `seconds` of real time on the World's clock (the injected one in tests).
void DesktopDevice::AnswerLater(int callbackId, std::string content, double seconds) {
  std::weak_ptr<bool> alive = alive_;
  world_.ScheduleCall(
      [this, alive, callbackId, content = std::move(content)] {
        if (auto a = alive.lock(); a && *a) Answer(callbackId, content);
      },
      seconds, nullptr, /*realTime=*/true, "DesktopDevice");
}

std::string DesktopDevice::Status(bool ok) const {
  return ok ? R"({"Status":true})" : R"({"Status":false})";
}

std::string DesktopDevice::InitAnswer() const {
  auto answer = std::make_shared<JObject>();
  answer->Set("Config", initConfig ? initConfig->Copy() : JTokenPtr(std::make_shared<JObject>()));
  answer->Set("LoginData", loginData ? loginData->Copy() : JTokenPtr(std::optional<int32_t>()));
  return answer->ToString();
}

JavaValue DesktopDevice::Handle(std::string_view method, const JavaArgs& args) {
  if (method == "setCallback") {
    proxy_ = args.empty() ? nullptr : Bridge::ObjectOf(args[0]);
    return {};
  }
  if (method == "init") {
    if (answerInit) Answer(CallbackId(args, 0), InitAnswer());
    return {};
  }
  if (method == "getChannelName") return channelName;
  if (method == "getPkgType") return pkgType;
  if (method == "getDeviceID") return deviceId;
  if (method == "getDeviceInfo") {
    return std::string(R"({"Model":"Desktop","System":"Linux","Package":")") +
           engine::Platform::Of(world_).identifier + "\"}";
  }
  if (method == "login") {
    auto answer = std::make_shared<JObject>();
    answer->Set("Status", true);
    answer->Set("Type", "Visitor");
    answer->Set("UserID", "visitor-" + engine::Platform::Of(world_).deviceUniqueIdentifier);
    Answer(CallbackId(args, 1), answer->ToString());
    return {};
  }
  if (method == "order" || method == "restore") {
    if (!purchasesSucceed) {
      Answer(CallbackId(args, 1), "failed");
      return {};
    }
    auto answer = std::make_shared<JObject>();
    answer->Set("Status", true);
    answer->Set("OrderID", "desktop-" + std::to_string(++orders_));
    answer->Set("Info", JObject::OptParse(Arg(args, 0)));
    const int id = CallbackId(args, 1);
    switch (purchaseAnswer) {
      case PurchaseAnswer::Now:
        Answer(id, answer->ToString());
        break;
      case PurchaseAnswer::Late:
        AnswerLater(id, answer->ToString(), purchaseLateSeconds);
        break;
      case PurchaseAnswer::Twice:
        Answer(id, answer->ToString());
        Answer(id, answer->ToString());
        break;
      case PurchaseAnswer::Cancel:
        Answer(id, "cancelled");
        break;
    }
    return {};
  }
  if (method == "isVideoAdsReady") return videoReady;
  if (method == "showVideoAds") {
    if (!videoReady) {
      Answer(CallbackId(args, 2), Status(false));
      return {};
    }
    Answer(CallbackId(args, 1), "{}");
    AnswerLater(CallbackId(args, 2), Status(!videoClosedEarly), videoSeconds);
    return {};
  }
  if (method == "showInterAds" || method == "showBannerAds") {
    if (method == "showBannerAds") bannerShown_ = true;
    Answer(CallbackId(args, 1), "{}");
    Answer(CallbackId(args, 2), Status(true));
    return {};
  }
  if (method == "hideBannerAds") {
    bannerShown_ = false;
    return {};
  }
  if (method == "connectSNS") {
    Answer(CallbackId(args, 1), Status(true));
    return {};
  }
  if (method == "localNotification") {
    notifications_.push_back({Arg(args, 0), Arg(args, 1),
                              args.size() > 2 ? Bridge::IntegerOf(args[2]) : 0,
                              args.size() > 3 && Bridge::BoolOf(args[3])});
    return {};
  }
  if (method == "cleanNotification") {
    notifications_.clear();
    return {};
  }
  if (method == "quit") {
    quitAsked_ = true;
    return {};
  }
  // Nothing here to scan, save or keep in a cloud: the answer says so.
  if (method == "cameraScan" || method == "savePhoto" || method == "fetchAppLinkData") {
    Answer(CallbackId(args, 0), Status(false));
    return {};
  }
  if (method == "checkCloudArchive" || method == "uploadCloudArchive" ||
      method == "downloadCloudArchive") {
    Answer(CallbackId(args, 1), Status(false));
    return {};
  }
  for (const auto& [name, id] : NativeFuncIds())
    if (name == method) return {};  // recorded; nothing to answer
  throw JavaError(std::string("the bridge has no method ") + std::string(method));
}

}  // namespace GameClient
