// JInt: a number token holding a 32-bit signed integer.
#pragma once

#include "engine/json/JNumber.h"

namespace QPlugin::Data::Json {

class JInt final : public JNumber<int32_t, JForm::Int> {
 public:
  explicit JInt(int32_t v) : JNumber(v) {}
  JTokenPtr Copy() const override { return MakeToken<JInt>(value); }
};

}  // namespace QPlugin::Data::Json
