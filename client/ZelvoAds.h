// The cross-promotion ads of TV boxes: the current ad fetched from the studio's service
// (form POSTs under its origin, a setting; "code" 1 is success) and the weekly window in
// which ads are hidden. The ads module makes one in TV mode.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/AdShowTime.h"
#include "client/ZelvoAdInfo.h"
#include "engine/json/JToken.h"

namespace GameClient {

class ZelvoAds {
 public:
  using OnDone = std::function<void(bool ok, const QPlugin::Data::Json::JTokenPtr& data,
                                    const std::string& error)>;

  // The service's origin: set here, else the environment's TRISTACK_ZELVO_BASE_URL, else the
  // built-in placeholder. An empty origin forgets the one set.
  static std::string BASE_URL();
  static void SetBaseURL(std::string origin);
  static constexpr float kTimeout = 20;

  explicit ZelvoAds(engine::World& world) : world_(world) {}

  // Fetches one ad.
  void Init() { GetAd(nullptr); }
  void GetAd(std::function<void(bool, const ZelvoAdInfoPtr&, const std::string&)> onDone);
  // False inside the configuration's "AdHideTime" window.
  bool IsShow();

  // Posts `form` to BASE_URL + "/" + `path`; `onDone` on the main thread.
  static void RequestAPI(const std::vector<std::pair<std::string, std::string>>& form,
                         const std::string& path, OnDone onDone);

  ZelvoAdInfoPtr AdInfo;
  std::optional<AdShowTime> ShowTime;

 private:
  engine::World& world_;
  // Replies hold it weakly: one that arrives after this object went finds nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameClient
