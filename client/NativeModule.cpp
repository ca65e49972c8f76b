/*
 * Turns each game-side operation into a method call on one Java object, ins. Call locates that
 * object if needed, has getFunc translate the logical name, and invokes the method. An operation
 * with a later answer sends a number from Wrap among its arguments; the answer returns with that
 * number through AndroidDelegate to the nativeDelegate it shares with the module. Init sets this
 * up in a fixed order: delegate, bridge, proxy, then "init". A name or instance that can't be
 * resolved surfaces as JavaError.
 */
#include "client/NativeModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/LoginModule.h"
#include "client/NativeFuncs.h"
#include "client/bridge/JavaProxy.h"
#include "client/bridge/JavaRuntime.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace GameClient {

using Bridge::JavaArgs;
using Bridge::JavaError;
using Bridge::JavaRuntime;
using Bridge::JavaValue;
using QPlugin::Data::Json::JForm;
using QPlugin::Data::Json::JObject;
using QPlugin::Security::PlayerPrefsAES;

namespace {

constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

// A null object is sent as "{}", so the other side gets an object's text in either case.
std::string JsonText(const NativeModule::JObjectPtr& o) {
  return o ? o->ToString() : "{}";
}

// Prefers the host's world and falls back to the current one, so platform data can be read without
// a host. With neither it throws, since a reference can't stand for "none".
engine::World& HostWorld() {
  if (Client* host = Client::Ins()) return host->world();
  if (engine::World* w = engine::World::Current()) return *w;
  throw JavaError("no World for the native bridge");
}

}  // namespace

// The callback interface handed to the Android side: its two methods reach the module.
class NativeModule::AndroidDelegate : public Bridge::JavaProxy {
 public:
  // Holds the delegate weakly: the Android side may keep this proxy longer than the module lives,
  // and a late answer must neither extend the delegate's life nor reach a destroyed one.
  AndroidDelegate(std::string interfaceName, NativeModule& module)
      : JavaProxy(std::move(interfaceName)), delegate_(module.nativeDelegate) {}

  JavaValue Call(std::string_view method, const JavaArgs& args) override {
    auto delegate = delegate_.lock();
    if (method == "onCallback" && args.size() == 2) {
      // An argument that yields no integer becomes -1, a number WrapCallback never stores, so the
      // answer is ignored.
      if (delegate)
        delegate->OnCallback(int(Bridge::IntegerOf(args[0], -1)), Bridge::TextOf(args[1]));
      // The method counts as handled even when the delegate is gone; only an unknown name or a
      // wrong argument count reaches the throw below.
      return {};
    }
    if (method == "onEvent" && args.size() == 2) {
      if (delegate) delegate->OnEvent(Bridge::TextOf(args[0]), Bridge::TextOf(args[1]));
      return {};
    }
    throw JavaError("callback proxy has no method " + std::string(method));
  }

 private:
  std::weak_ptr<NativeDelegate> delegate_;
};

// ---- start-up

void NativeModule::Init(std::function<void()> cb) {
  // Replaces the delegate made with the module, and with it any listener or pending callback
  // stored before Init. Other modules must therefore register after this point, and the proxy must
  // be built after it to point at the new one.
  nativeDelegate = std::make_shared<NativeDelegate>();
  RegisterEvent("Config.Update", [](const JObjectPtr& content) {
    if (Client* host = Client::Ins()) host->Config->UpdateThirdConfig(content);
  });
  // Sets nativeClass, which the next line uses directly instead of through Call.
  GetJavaIns();
  const std::string interfaceName = Bridge::TextOf(nativeClass->CallStatic("getV", {int32_t(3)}));
  // The proxy goes over before "init" is called, so that the answer to "init" has a way back.
  Call("setCallback",
       {Bridge::JavaObjectPtr(std::make_shared<AndroidDelegate>(interfaceName, *this))});
  // cb is copied into the stored callback because the answer comes after Init has returned.
  Call("init", {int32_t(Wrap([this, cb](const JObjectPtr& answer) { OnInitAnswer(answer, cb); }))});
}

void NativeModule::OnInitAnswer(const JObjectPtr& answer, const std::function<void()>& cb) {
  // A missing or unparsable answer is treated as an empty object, so start-up still goes on to cb.
  const JObjectPtr content = answer ? answer : std::make_shared<JObject>();
  JObjectPtr config = content->At("Config")->GetObject();
  if (Client* host = Client::Ins()) {
    host->Config->UpdateNativeConfig(config ? config : std::make_shared<JObject>());
    // Unlike the config, a missing "LoginData" isn't replaced: null means nobody is signed in.
    if (host->Login) host->Login->LoginData = content->At("LoginData")->GetObject();
  }
  cb();
}

// Locates the bridge in steps that depend on each other: the activity class names the bridge
// class, and that class supplies the instance. ins is assigned last and is the only sign of
// completion, so a throw on the way makes the next call start again from the top.
void NativeModule::GetJavaIns() {
  if (ins) return;
  JavaRuntime& runtime = JavaRuntime::Current();
  // The class name follows the package identifier: "com.example.game" gives
  // "com.example.game.AppActivity".
  const std::string activity = engine::Platform::Of(HostWorld()).identifier + ".AppActivity";
  Bridge::JavaClassPtr app = runtime.FindClass(activity);
  app->CallStatic("loadAll", {});
  // getV answers a class name by number: 2 here for the bridge class, 3 in Init for the callback
  // interface. nativeClass must be set before getFunc below, which calls through it.
  nativeClass = runtime.FindClass(Bridge::TextOf(app->CallStatic("getV", {int32_t(2)})));
  ins = Bridge::ObjectOf(nativeClass->CallStatic(getFunc("ins"), {}));
  if (!ins) throw JavaError("the native bridge answered no instance");
}

// Translates in two steps, from logical name to id in the local table and from id to method name
// on the Java side. Each step has its own error text, so a log tells a name missing from the table
// from an id the other side doesn't know.
std::string NativeModule::getFunc(const std::string& name) {
  const auto& ids = NativeFuncIds();
  auto it = ids.find(name);
  if (it == ids.end()) throw JavaError("NativeFunc " + name + " not found in dict");
  std::string method = Bridge::TextOf(nativeClass->CallStatic("getFunc", {int32_t(it->second)}));
  if (method.empty()) throw JavaError("NativeFunc " + name + " not found");
  return method;
}

// GetJavaIns comes first because getFunc needs nativeClass and the call needs ins; once they are
// set it returns at once.
JavaValue NativeModule::Call(const std::string& name, const JavaArgs& args) {
  GetJavaIns();
  return ins->Call(getFunc(name), args);
}

// An empty callback gives -1, which is still sent, so the argument count stays the same with or
// without one.
int NativeModule::Wrap(Callback cb) {
  return nativeDelegate->WrapCallback(std::move(cb));
}

// ---- game-side operations

void NativeModule::RequestTracking(const Callback& cb) {
  // Answers inside the call itself, with no trip to the Android side and no frame's delay, unlike
  // the callbacks that go through Wrap.
  if (!cb) return;
  auto status = std::make_shared<JObject>();
  status->Set("Status", true);
  cb(status);
}

int NativeModule::RegisterEvent(const std::string& evt, Callback cb) {
  return nativeDelegate->RegisterEvent(evt, std::move(cb));
}
// The handle must be paired with the event name it was registered under; under another name
// nothing is removed.
void NativeModule::RemoveEvent(const std::string& evt, int handle) {
  nativeDelegate->RemoveEvent(evt, handle);
}
// Leads to the same delegate as the proxy, which calls it directly and doesn't pass through here.
void NativeModule::OnCallback(int id, const std::string& content) {
  nativeDelegate->OnCallback(id, content);
}
void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
  nativeDelegate->OnEvent(evt, content);
}

// ---- native functions

void NativeModule::ReportEvent(const std::string& actionId, const JObjectPtr& parameters) {
  JavaRuntime& runtime = JavaRuntime::Current();
  const int32_t count = parameters ? parameters->Count() : 0;
  // HashMap's int constructor takes an initial capacity, so the member count is only a size hint;
  // null parameters still send an empty map.
  Bridge::JavaObjectPtr map = runtime.NewObject("java.util.HashMap", {count});
  if (parameters) {
    for (const auto& member : parameters->Members()) {
      const auto& v = member.value;
      std::string type = "java.lang.Double";
      std::string text = v->ToString();
      if (v->Form() == JForm::String) {
        type = "java.lang.String";
        // A string is sent as its own content, not as the text ToString gives for the value.
        text = v->OptString("");
      } else if (v->Form() == JForm::Int) {
        type = "java.lang.Integer";
      } else if (v->Form() == JForm::Bool) {
        type = "java.lang.Boolean";
      } else if (v->Form() == JForm::Array) {
        type = "org.json.JSONArray";
      }
      // Each value is built by its Java class's constructor from text: the member "level" with the
      // integer 3 becomes new Integer("3") under the key "level".
      map->Call("put", {runtime.NewObject("java.lang.String", {std::string(member.key.view())}),
                        runtime.NewObject(type, {text})});
    }
  }
  Call("reportEvent", {actionId, map});
}

std::string NativeModule::GetChannelName() {
  return Bridge::TextOf(Call("getChannelName"));
}
std::string NativeModule::GetPkgType() {
  return Bridge::TextOf(Call("getPkgType"));
}

// Looks in memory, then in the saved settings, then asks the Android side, so a device keeps one
// id between runs while its settings last. An empty result isn't cached, and the next call
// searches again.
std::string NativeModule::GetDeviceID() {
  if (!_deviceID.empty()) return _deviceID;
  std::string id = PlayerPrefsAES::GetString(Defines::SettingUDID);
  if (id.empty()) {
    id = Bridge::TextOf(Call("getDeviceID"));
    // Spaces go before the test below, so an all-zero id with padding is still recognised.
    std::erase(id, ' ');
    if (id.empty() || id == kZeroId) id = engine::Platform::Of(HostWorld()).deviceUniqueIdentifier;
    // The fallback id is saved as well, so later runs don't ask the Android side again.
    PlayerPrefsAES::SetString(Defines::SettingUDID, id);
  }
  _deviceID = id;
  return id;
}

NativeModule::JObjectPtr NativeModule::GetDeviceInfo() {
  return JObject::OptParse(Bridge::TextOf(Call("getDeviceInfo")));
}

// The pattern of the calls with a later answer: JSON text, then the callback's number. The
// callback stays in the delegate until that number comes back.
void NativeModule::Login(const JObjectPtr& ext, Callback cb) {
  Call("login", {JsonText(ext), int32_t(Wrap(std::move(cb)))});
}
void NativeModule::Logout() {
  Call("logout");
}
void NativeModule::Order(const JObjectPtr& info, Callback cb) {
  Call("order", {JsonText(info), int32_t(Wrap(std::move(cb)))});
}
void NativeModule::Restore(const JObjectPtr& info, Callback cb) {
  Call("restore", {JsonText(info), int32_t(Wrap(std::move(cb)))});
}
void NativeModule::OpenUserCenter() {
  Call("openUserCenter");
}
void NativeModule::Quit() {
  Call("quit");
}
void NativeModule::OpenNativeView(const std::string& url) {
  Call("openWebView", {url});
}
void NativeModule::Review() {
  Call("review");
}
void NativeModule::MoreGame() {
  Call("moreGame");
}
void NativeModule::InitAds() {
  Call("initAds");
}
// The answer is the call's own return value, so no callback is involved.
bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  return Bridge::BoolOf(Call("isVideoAdsReady", {placement}));
}
// Start and finish get separate numbers, start the lower: with 4 the last one used, they are 5 and
// 6. Each runs at most once, and one that is never answered stays stored.
void NativeModule::ShowVideoAds(const std::string& placement, Callback start, Callback finish) {
  const int32_t s = Wrap(std::move(start));
  const int32_t f = Wrap(std::move(finish));
  Call("showVideoAds", {placement, s, f});
}
void NativeModule::ShowInterAds(const std::string& placement, Callback start, Callback finish) {
  const int32_t s = Wrap(std::move(start));
  const int32_t f = Wrap(std::move(finish));
  Call("showInterAds", {placement, s, f});
}
void NativeModule::ShowBannerAds(const std::string& placement, Callback start, Callback finish) {
  const int32_t s = Wrap(std::move(start));
  const int32_t f = Wrap(std::move(finish));
  Call("showBannerAds", {placement, s, f});
}
void NativeModule::HideBannerAds() {
  Call("hideBannerAds");
}
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  Call("showNativeAds", {placement, info});
}
void NativeModule::HideNativeAds() {
  Call("hideNativeAds");
}
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Call("showFloatAds", {placement, info});
}
void NativeModule::HideFloatAds() {
  Call("hideFloatAds");
}
void NativeModule::InitLeaderboard() {
  Call("initLeaderboard");
}
void NativeModule::ShowLeaderboard(const std::string& id) {
  Call("showLeaderboard", {id});
}
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Call("reportLeaderboard", {id, score});
}
void NativeModule::Share(const std::string& text, const std::string& imagePath,
                         const std::string& url) {
  Call("share", {text, imagePath, url});
}
void NativeModule::Vibrator(int duration, int amplitude) {
  Call("vibrator", {int32_t(duration), int32_t(amplitude)});
}
void NativeModule::ConnectSNS(const std::string& snsName, Callback cb) {
  Call("connectSNS", {snsName, int32_t(Wrap(std::move(cb)))});
}
// time is in milliseconds since the epoch and must stay 64-bit, as present-day values don't fit in
// 32 bits.
void NativeModule::LocalNotification(const std::string& title, const std::string& message,
                                     int64_t time, bool isRepeatDay) {
  Call("localNotification", {title, message, time, isRepeatDay});
}
void NativeModule::CleanNotification() {
  Call("cleanNotification");
}
void NativeModule::UpdatePrice(const JObjectPtr& info) {
  Call("updatePrice", {JsonText(info)});
}
void NativeModule::Home() {
  Call("home");
}
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Call("showBoxAds", {placement, info});
}
void NativeModule::HideBoxAds() {
  Call("hideBoxAds");
}
void NativeModule::CameraScan(Callback cb) {
  Call("cameraScan", {int32_t(Wrap(std::move(cb)))});
}
// Here the callback's number goes first, ahead of the file name and image; the order is part of
// the call.
void NativeModule::SavePhoto(Callback cb, const std::string& fileName,
                             const std::vector<uint8_t>& image) {
  Call("savePhoto", {int32_t(Wrap(std::move(cb))), fileName, image});
}
void NativeModule::CheckCloudArchive(const std::string& fileName, Callback cb) {
  Call("checkCloudArchive", {fileName, int32_t(Wrap(std::move(cb)))});
}
void NativeModule::UploadCloudArchive(const std::string& fileName, Callback cb) {
  Call("uploadCloudArchive", {fileName, int32_t(Wrap(std::move(cb)))});
}
void NativeModule::DownloadCloudArchive(const std::string& fileName, Callback cb) {
  Call("downloadCloudArchive", {fileName, int32_t(Wrap(std::move(cb)))});
}
void NativeModule::UpdateAdsConfig(const JObjectPtr& info) {
  Call("updateAdsConfig", {JsonText(info)});
}
void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
  Call("queryAuthInfo", {bizId, uid});
}
void NativeModule::FetchAppLinkData(Callback onDone) {
  Call("fetchAppLinkData", {int32_t(Wrap(std::move(onDone)))});
}

}  // namespace GameClient
