// One cross-promotion ad: its id, kind, link and picture address from the service, whether
// its reward was claimed, and the pictures made for it: the downloaded ad picture (kept in
// the URL picture cache under "<data folder>/ADImages/<id>") and the QR code of its link.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/IToJson.h"
#include "engine/json/JObject.h"
#include "engine/render/DrawCommand.h"

namespace engine {
class World;
}

namespace GameClient {

enum class ZelvoAdType : int { Install = 1, View = 2 };

class ZelvoAdInfo : public QPlugin::Data::Json::IToJson,
                    public std::enable_shared_from_this<ZelvoAdInfo> {
 public:
  // "id", "type", "url" and "img" are required: one missing or of another kind raises the
  // JSON model's error.
  ZelvoAdInfo(engine::World& world, const QPlugin::Data::Json::JObjectPtr& json);

  int ID = 0;
  ZelvoAdType ADType = ZelvoAdType::Install;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded = false;
  engine::render::TextureId ADTexture = engine::render::kNoTexture;
  engine::render::TextureId QRCodeTexture = engine::render::kNoTexture;
  std::string texturePath;

  QPlugin::Data::Json::JObjectPtr ToJson() override;

  // Fetches the picture (the cached copy when there is one), then calls `onDone`; at once
  // when it is loaded already or there is no address.
  void LoadADTextureAysnc(std::function<void()> onDone);
  // Claims the reward: `onDone` gets the service's "reward"; a failure shows its error as a
  // tip and gives false.
  void GetReward(std::function<void(bool)> onDone);

 private:
  void SetPic(const std::string& error, std::span<const uint8_t> bytes);
  void MergeQRCode();
  engine::World& world_;
};

using ZelvoAdInfoPtr = std::shared_ptr<ZelvoAdInfo>;

}  // namespace GameClient
