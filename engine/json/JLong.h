// JLong: a number token holding a 64-bit signed integer.
#pragma once

#include "engine/json/JNumber.h"

namespace QPlugin::Data::Json {

class JLong final : public JNumber<int64_t, JForm::Long> {
 public:
  explicit JLong(int64_t v) : JNumber(v) {}
  JTokenPtr Copy() const override { return MakeToken<JLong>(value); }
};

}  // namespace QPlugin::Data::Json
