#include "client/ZelvoAdInfo.h"

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/ZelvoAds.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "foundation/resources/UResources.h"
#include "ui/CommonTip.h"
#include "ui/widgets/QRCodeImage.h"

namespace GameClient {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JObjectPtr;

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

engine::render::TextureRegistry* Registry(engine::World& world) {
  engine::ui::UISystem* ui = engine::ui::UISystem::Of(world);
  return ui ? ui->textures() : nullptr;
}

}  // namespace

ZelvoAdInfo::ZelvoAdInfo(engine::World& world, const JObjectPtr& json) : world_(world) {
  ID = json->At("id")->AsInt();
  ADType = static_cast<ZelvoAdType>(json->At("type")->AsInt());
  ADUrl = json->At("url")->AsString();
  ImageUrl = json->At("img")->AsString();
  IsRewarded = json->At("rewarded")->OptBool(false);
  texturePath = world.dataDir() + "/ADImages/" + std::to_string(ID);
}

JObjectPtr ZelvoAdInfo::ToJson() {
  auto o = std::make_shared<JObject>();
  o->Set("id", ID);
  o->Set("type", static_cast<int>(ADType));
  o->Set("url", ADUrl);
  o->Set("img", ImageUrl);
  o->Set("rewarded", IsRewarded);
  return o;
}

void ZelvoAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (ADTexture != engine::render::kNoTexture || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  // The address comes from the service: only the web's schemes are fetched.
  if (!IsWebAddress(ImageUrl)) {
    SetPic("not an http(s) address", {});
    if (onDone) onDone();
    return;
  }
  const std::string dir = texturePath + "/";
  QPlugin::Update::UResources::LoadAssetAsync(
      dir, ImageUrl,
      [self = shared_from_this(), dir, onDone = std::move(onDone)](const engine::WebRequestPtr& r) {
        const std::string error = !r ? "no request" : r->Error();
        self->SetPic(error, r && error.empty() ? r->Bytes() : std::span<const uint8_t>());
        if (error.empty() && self->ADTexture != engine::render::kNoTexture)
          QPlugin::Update::UResources::SaveAsset(dir, self->ImageUrl, r);
        if (onDone) onDone();
      });
}

void ZelvoAdInfo::SetPic(const std::string& error, std::span<const uint8_t> bytes) {
  engine::render::TextureRegistry* registry = Registry(world_);
  std::string problem = error;
  if (problem.empty() && !registry) problem = "no picture registry";
  if (problem.empty()) {
    const engine::render::TextureId id =
        registry->CreateFromEncoded("ZelvoAd/" + std::to_string(ID), bytes);
    if (id == engine::render::kNoTexture) problem = "not a picture";
    ADTexture = id;
  }
  if (!problem.empty()) {
    engine::LogWarning("Download Texture Fail! Error:" + problem);
    return;
  }
  MergeQRCode();
}

void ZelvoAdInfo::MergeQRCode() {
  engine::render::TextureRegistry* registry = Registry(world_);
  if (ADUrl.empty() || ADTexture == engine::render::kNoTexture || !registry) return;
  const std::optional<UI::QRMatrix> matrix = UI::QRCodeImage::Encode(ADUrl);
  if (!matrix) return;
  const UI::QRPixels pixels = UI::QRCodeImage::Draw(*matrix);
  QRCodeTexture =
      registry->Create("ZelvoAdQR/" + std::to_string(ID), pixels.side, pixels.side, pixels.rgba);
}

void ZelvoAdInfo::GetReward(std::function<void(bool)> onDone) {
  Client* host = Client::Ins();
  const std::string appId = host && host->Config ? host->Config->ZelvoAppID : std::string();
  const std::string udid = host && host->Native ? host->Native->GetDeviceID() : std::string();
  ZelvoAds::RequestAPI(
      {{"app_id", appId}, {"udid", udid}, {"adv_id", std::to_string(ID)}}, "api/Adv/get_adv_reward",
      [self = shared_from_this(), onDone = std::move(onDone)](
          bool ok, const QPlugin::Data::Json::JTokenPtr& data, const std::string& error) {
        if (!ok) {
          UI::CommonTip::Show(error);
          if (onDone) onDone(false);
          return;
        }
        self->IsRewarded = true;
        if (onDone) onDone(data && data->At("reward")->OptBool(false));
      });
}

}  // namespace GameClient
