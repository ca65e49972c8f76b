/*
 * Turns the "ClientConfig" resource into the build fields and keeps the other fields up to date
 * from three layers of JSON. Load deciphers the text and hands it to FromText, which parses it and
 * calls Set. Later each layer's update method goes through Update, which merges the new keys, has
 * Recompute read the fields again through operator[], and then raises OnChange.
 */
#include "client/ClientConfig.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/io/ResourceKind.h"
#include "foundation/resources/UResources.h"
#include "foundation/security/DESUtil.h"

namespace GameClient {

using QPlugin::Data::Json::JObject;

namespace {

constexpr const char* kTag = "[ClientConfig] ";

// Find may give null for a key the layer lacks. A JSON null counts as invalid too, so a higher
// layer can't hide a lower layer's value with null.
bool Valid(const QPlugin::Data::Json::JObjectPtr& layer, std::string_view name) {
  const QPlugin::Data::Json::JToken* t = layer->Find(name);
  return t && t->IsValid();
}

}  // namespace

std::unique_ptr<ClientConfig> ClientConfig::FromText(std::string_view json) {
  auto config = std::make_unique<ClientConfig>();
  config->Set(JObject::OptParse(json));
  return config;
}

std::unique_ptr<ClientConfig> ClientConfig::Load() {
  // The resource may come from a downloaded bundle: anything wrong with it is logged and the
  // built-in defaults are used, so the client still starts.
  std::string text;
  // A throw leaves `text` empty, so the final FromText then builds the defaults just as the early
  // return does.
  try {
    engine::AssetPtr asset =
        QPlugin::Update::UResources::Load<engine::ResourceKind::Text>(kResourceName);
    if (!asset) {
      engine::LogWarning(std::string(kTag) + "no \"ClientConfig\" resource: built-in defaults");
      return FromText({});
    }
    text = QPlugin::Security::DESUtil::DefaultDecrypt(asset->Text());
  } catch (const std::exception& e) {
    engine::LogError(std::string(kTag) + "\"ClientConfig\" can't be deciphered (" + e.what() +
                     "): built-in defaults");
  }
  return FromText(text);
}

void ClientConfig::Set(JObjectPtr data) {
  // Null is treated as an empty object. A key that is absent here resets its field to the default
  // given below, whereas Recompute keeps the field's current value.
  if (!data) data = std::make_shared<JObject>();
  Version = data->At("Version")->OptString("");
  VersionCode = data->At("VersionCode")->OptInt(0);
  TVMode = data->At("TVMode")->OptBool(false);
  Log = data->At("Log")->OptBool(false);
  ShowFPS = data->At("ShowFPS")->OptBool(false);
  QGameAppID = data->At("QGameAppID")->OptString("");
  ListenToGameCenter();
}

void ClientConfig::UpdateNativeConfig(const JObjectPtr& data) {
  Update(NativeConfig, data);
}
void ClientConfig::UpdateServerConfig(const JObjectPtr& data) {
  Update(ServerConfig, data);
}
void ClientConfig::UpdateThirdConfig(const JObjectPtr& data) {
  Update(ThirdConfig, data);
}

// The merge adds to what the layer already holds, so an update may carry just the changed keys.
// Fields are recomputed before OnChange so that listeners read the new values; null data changes
// nothing but still raises it.
void ClientConfig::Update(const JObjectPtr& layer, const JObjectPtr& data) {
  if (data) {
    layer->Merge(data);
    Recompute();
  }
  OnChange.Invoke();
}

// With RemoveAdsTime 300 in NativeConfig, 120 in ServerConfig and null in ThirdConfig, the result
// is the 120. The last layer is read unchecked, and a key missing there gives a none token that
// callers can still query.
ClientConfig::JTokenPtr ClientConfig::operator[](std::string_view name) const {
  if (Valid(ThirdConfig, name)) return ThirdConfig->At(name);
  if (Valid(ServerConfig, name)) return ServerConfig->At(name);
  return NativeConfig->At(name);
}

// The field's present value is the fallback, so a key that no layer has leaves the field as it
// was, at first its initialiser from the header.
bool ClientConfig::ReadBool(const char* key, bool current) const {
  return (*this)[key]->OptBool(current);
}
int ClientConfig::ReadInt(const char* key, int current) const {
  return (*this)[key]->OptInt(current);
}
std::string ClientConfig::ReadText(const char* key, const std::string& current) const {
  return (*this)[key]->OptString(current);
}

void ClientConfig::Recompute() {
  SupportIAP = ReadBool("SupportIAP", SupportIAP);
  SupportFeedback = ReadBool("SupportFeedback", SupportFeedback);
  SupportUserCenter = ReadBool("SupportUserCenter", SupportUserCenter);
  SupportCDKey = ReadBool("SupportCDKey", SupportCDKey);
  SupportQRCode = ReadBool("SupportQRCode", SupportQRCode);
  SupportShare = ReadBool("SupportShare", SupportShare);
  SupportLeaderboard = ReadBool("SupportLeaderboard", SupportLeaderboard);
  SupportSNS = ReadBool("SupportSNS", SupportSNS);
  SupportMoreGame = ReadBool("SupportMoreGame", SupportMoreGame);
  SupportScan = ReadBool("SupportScan", SupportScan);
  CopyGameCenterAddresses();
  ShareURL = ReadText("share_url", ShareURL);
  TypeName = ReadText("TypeName", TypeName);
  CanAutoLogin = ReadBool("CanAutoLogin", CanAutoLogin);
  SupportPay = ReadBool("SupportPay", SupportPay);
  SupportQuit = ReadBool("SupportQuit", SupportQuit);
  SupportReview = ReadBool("SupportReview", SupportReview);
  UseZelvo = ReadBool("UseZelvo", UseZelvo);
  ZelvoAppID = ReadText("ZelvoAppID", ZelvoAppID);
  IsFenmar = ReadBool("IsFenmar", IsFenmar);
  IsConnectSNS = ReadBool("IsConnectSNS", IsConnectSNS);
  // Takes no fallback, unlike its neighbours: listeners must expect null here.
  AdHideTime = (*this)["AdHideTime"]->GetArray();
  RemoveAdsTime = ReadInt("RemoveAdsTime", RemoveAdsTime);
  InterIntervalAfterGame = ReadInt("InterIntervalAfterGame", InterIntervalAfterGame);
  InterPauseCD = ReadInt("InterPauseCD", InterPauseCD);
}

// Version, VersionCode and the layered fields are not written, so passing this object back to Set
// would reset the version fields.
ClientConfig::JObjectPtr ClientConfig::ToJson() {
  auto o = std::make_shared<JObject>();
  o->Set("TVMode", TVMode);
  o->Set("Log", Log);
  o->Set("ShowFPS", ShowFPS);
  o->Set("QGameAppID", QGameAppID);
  return o;
}

}  // namespace GameClient
