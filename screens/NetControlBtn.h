// Shows its object exactly while the client configuration supports the button's feature
// (feedback, CD key, social networks, more games), following every configuration change
// until it goes.
#pragma once

#include "engine/core/Component.h"

namespace UI {

enum class NetBtnType : int { Feedback = 0, CDKey = 1, SNS = 2, MoreGame = 3 };

class NetControlBtn : public engine::Component {
 public:
  NetBtnType btnType = NetBtnType::Feedback;

  void Start() override;
  void OnDestroy() override;
  void Apply();

 private:
  int listener_ = 0;
};

}  // namespace UI
