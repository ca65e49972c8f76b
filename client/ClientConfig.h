// The client's switches and settings. The build's "ClientConfig" resource (DES-enciphered JSON)
// fills the first six fields; the others come from three layers merged on top of each other:
// the Android side's answers (lowest), the game centre's remote configuration, and
// configuration pushes from the Android side (highest). Every layer update recomputes the
// layered fields and raises OnChange. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/IBuildConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/json/IToJson.h"
#include "engine/json/JArray.h"
#include "engine/json/JObject.h"

namespace GameClient {

class ClientConfig : public IBuildConfig, public QPlugin::Data::Json::IToJson {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;
  using JTokenPtr = QPlugin::Data::Json::JTokenPtr;

  static constexpr const char* kResourceName = "ClientConfig";

  // Reads the resource, deciphers it with the built-in DES key and sets a new config from it.
  // A missing, undecipherable or unparsable resource is logged and gives an empty object.
  static std::unique_ptr<ClientConfig> Load();
  // Parses deciphered text as Load does (an unparsable text gives an empty object).
  static std::unique_ptr<ClientConfig> FromText(std::string_view json);

  // Listeners hold this object: it stays where it was made. The subscription to the game
  // centre ends with it.
  ClientConfig() = default;
  ClientConfig(const ClientConfig&) = delete;
  ClientConfig& operator=(const ClientConfig&) = delete;

  // The resource fields, then listens to the game centre's remote configuration.
  void Set(JObjectPtr data) override;

  void UpdateNativeConfig(const JObjectPtr& data);
  void UpdateServerConfig(const JObjectPtr& data);
  void UpdateThirdConfig(const JObjectPtr& data);

  // The value in ThirdConfig when valid (neither none nor JSON null), else in ServerConfig
  // when valid there, else whatever NativeConfig holds (possibly none).
  JTokenPtr operator[](std::string_view name) const;

  JObjectPtr ToJson() override;

  // ---- from the resource
  std::optional<std::string> Version;  // none until Set
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;
  std::string QGameAppID;
  // ---- from the layers
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::optional<std::string> CheckUpdateURL;
  std::optional<std::string> FeedbackURL;
  std::string ShareURL;
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseZelvo = false;
  std::string ZelvoAppID;
  bool IsFenmar = false;
  bool IsConnectSNS = false;
  QPlugin::Data::Json::JArrayPtr AdHideTime;  // null whenever no layer has the key
  int RemoveAdsTime = 300;
  int InterIntervalAfterGame = 3;
  int InterPauseCD = 300;

  // Raised after every layer update (also one with null).
  engine::Event<> OnChange;

  JObjectPtr NativeConfig = std::make_shared<QPlugin::Data::Json::JObject>();
  JObjectPtr ServerConfig = std::make_shared<QPlugin::Data::Json::JObject>();
  JObjectPtr ThirdConfig = std::make_shared<QPlugin::Data::Json::JObject>();

 private:
  void Update(const JObjectPtr& layer, const JObjectPtr& data);
  void Recompute();
  bool ReadBool(const char* key, bool current) const;
  int ReadInt(const char* key, int current) const;
  std::string ReadText(const char* key, const std::string& current) const;
  // The joins to the game-centre client (its configuration event and its two addresses).
  void ListenToGameCenter();
  void CopyGameCenterAddresses();

  engine::Subscription serverListener_;
};

}  // namespace GameClient
