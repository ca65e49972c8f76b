// JFloat: a number token holding a 32-bit float (what the reader makes of 0.1).
#pragma once

#include "engine/json/JNumber.h"

namespace QPlugin::Data::Json {

class JFloat final : public JNumber<float, JForm::Float> {
 public:
  explicit JFloat(float v) : JNumber(v) {}
  JTokenPtr Copy() const override { return MakeToken<JFloat>(value); }
};

}  // namespace QPlugin::Data::Json
