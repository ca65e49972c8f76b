// The native bridge: the only way the game talks to the Android side. Functions are called by
// logical name (resolved to the other side's method name on every call); answers come back
// through numbered one-shot callbacks and named events (NativeDelegate). The Android side is
// reached through the installed Bridge::JavaRuntime (the desktop device off Android).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "client/bridge/JavaObject.h"
#include "engine/json/JObject.h"

namespace GameClient {

class NativeModule : public BaseModule {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;
  using Callback = NativeDelegate::Callback;

  // Registers "Config.Update", hands the Android side the callback proxy and calls "init";
  // calls back one frame after the answer, once its "Config" and "LoginData" are applied.
  void Init(std::function<void()> cb) override;
  const char* Name() const override { return "NativeModule"; }

  // ---- game-side operations
  void RequestTracking(const Callback& cb);
  int RegisterEvent(const std::string& evt, Callback cb);
  void RemoveEvent(const std::string& evt, int handle);
  // What the callback proxy receives, on the main thread.
  void OnCallback(int id, const std::string& content);
  void OnEvent(const std::string& evt, const std::string& content);

  // ---- native functions
  void ReportEvent(const std::string& actionId, const JObjectPtr& parameters);
  std::string GetChannelName();
  std::string GetPkgType();
  // The cached id, else the saved "UDID", else the Android side's id (spaces removed; empty
  // or all zeros: the platform's device identifier), saved under "UDID".
  std::string GetDeviceID();
  JObjectPtr GetDeviceInfo();
  void Login(const JObjectPtr& ext, Callback cb);
  void Logout();
  void Order(const JObjectPtr& info, Callback cb);
  void Restore(const JObjectPtr& info, Callback cb);
  void OpenUserCenter();
  void Quit();
  void OpenNativeView(const std::string& url);
  void Review();
  void MoreGame();
  void InitAds();
  bool IsVideoAdsReady(const std::string& placement);
  void ShowVideoAds(const std::string& placement, Callback start, Callback finish);
  void ShowInterAds(const std::string& placement, Callback start, Callback finish);
  void ShowBannerAds(const std::string& placement, Callback start, Callback finish);
  void HideBannerAds();
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void HideNativeAds();
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void HideFloatAds();
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void Vibrator(int duration, int amplitude);
  void ConnectSNS(const std::string& snsName, Callback cb);
  void LocalNotification(const std::string& title, const std::string& message, int64_t time,
                         bool isRepeatDay);
  void CleanNotification();
  void UpdatePrice(const JObjectPtr& info);
  void Home();
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBoxAds();
  void CameraScan(Callback cb);
  void SavePhoto(Callback cb, const std::string& fileName, const std::vector<uint8_t>& image);
  void CheckCloudArchive(const std::string& fileName, Callback cb);
  void UploadCloudArchive(const std::string& fileName, Callback cb);
  void DownloadCloudArchive(const std::string& fileName, Callback cb);
  void UpdateAdsConfig(const JObjectPtr& info);
  void QueryAuthInfo(const std::string& bizId, const std::string& uid);
  void FetchAppLinkData(Callback onDone);

  NativeDelegate* Delegate() const { return nativeDelegate.get(); }

 private:
  class AndroidDelegate;

  // Locates the bridge on first use.
  void GetJavaIns();
  // The Android side's method name for a logical name (asked on every call).
  std::string getFunc(const std::string& name);
  Bridge::JavaValue Call(const std::string& name, const Bridge::JavaArgs& args = {});
  int Wrap(Callback cb);
  void OnInitAnswer(const JObjectPtr& answer, const std::function<void()>& cb);

  Bridge::JavaObjectPtr ins;
  Bridge::JavaClassPtr nativeClass;
  std::string _deviceID;
  std::shared_ptr<NativeDelegate> nativeDelegate = std::make_shared<NativeDelegate>();
};

}  // namespace GameClient
