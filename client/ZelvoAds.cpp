#include "client/ZelvoAds.h"

#include <cstdlib>

#include "backend/http/HttpManager.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"

namespace GameClient {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JTokenPtr;

constexpr const char* kDefaultBaseUrl = "https://open.zelvo.example.com";

std::optional<std::string>& BaseUrlOverride() {
  static std::optional<std::string> url;
  return url;
}

}  // namespace

std::string ZelvoAds::BASE_URL() {
  if (BaseUrlOverride()) return *BaseUrlOverride();
  const char* env = std::getenv("TRISTACK_ZELVO_BASE_URL");
  return env && *env ? env : kDefaultBaseUrl;
}

void ZelvoAds::SetBaseURL(std::string origin) {
  if (origin.empty())
    BaseUrlOverride().reset();
  else
    BaseUrlOverride() = std::move(origin);
}

void ZelvoAds::RequestAPI(const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::string& path, OnDone onDone) {
  QPlugin::WWWForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  QPlugin::Http::HttpManager::Post(
      BASE_URL() + "/" + path, form,
      [path, onDone = std::move(onDone)](const std::optional<std::string>& error,
                                         const engine::WebRequestPtr& www) {
        if (!onDone) return;
        if (error) {
          engine::LogError("[ZelvoAds] " + path + ": " + *error);
          onDone(false, nullptr, *error);
          return;
        }
        bool ok = false;
        JTokenPtr data;
        std::string message;
        try {
          const auto reply = JObject::OptParse(www ? www->Text() : std::string_view(), nullptr);
          if (!reply) {
            message = "返回值为空";
          } else if (reply->At("code")->OptInt(0) == 1) {
            ok = true;
            data = reply->At("data");
          } else {
            message = reply->At("msg")->OptString();
          }
        } catch (const std::exception& e) {
          engine::LogError("[ZelvoAds] " + path + ": " + e.what());
          message = e.what();
        }
        onDone(ok, data, message);
      },
      {}, kTimeout);
}

void ZelvoAds::GetAd(std::function<void(bool, const ZelvoAdInfoPtr&, const std::string&)> onDone) {
  Client* host = Client::Ins();
  const std::string appId = host && host->Config ? host->Config->ZelvoAppID : std::string();
  const std::string udid = host && host->Native ? host->Native->GetDeviceID() : std::string();
  engine::World* world = &world_;
  std::weak_ptr<int> alive = alive_;
  RequestAPI({{"app_id", appId}, {"udid", udid}}, "api/Adv/get_adv",
             [this, alive, world, onDone = std::move(onDone)](bool ok, const JTokenPtr& data,
                                                              const std::string& error) {
               if (alive.expired()) return;
               if (!ok) {
                 if (onDone) onDone(false, nullptr, error);
                 return;
               }
               ZelvoAdInfoPtr info;
               std::string problem;
               try {
                 info = std::make_shared<ZelvoAdInfo>(*world, data->AsObject());
               } catch (const std::exception& e) {
                 engine::LogError(std::string("[ZelvoAds] api/Adv/get_adv: ") + e.what());
                 problem = e.what();
               }
               if (!info) {
                 if (onDone) onDone(false, nullptr, problem);
                 return;
               }
               AdInfo = info;
               if (onDone) onDone(true, AdInfo, std::string());
             });
}

bool ZelvoAds::IsShow() {
  Client* host = Client::Ins();
  const auto hide = host && host->Config ? host->Config->AdHideTime : nullptr;
  if (!hide) return true;
  ShowTime = AdShowTime::From(hide);
  return !ShowTime || ShowTime->IsShow();
}

}  // namespace GameClient
