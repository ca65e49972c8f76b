// JDouble: a number token holding a 64-bit float (numbers beyond the float range).
#pragma once

#include "engine/json/JNumber.h"

namespace QPlugin::Data::Json {

class JDouble final : public JNumber<double, JForm::Double> {
 public:
  explicit JDouble(double v) : JNumber(v) {}
  JTokenPtr Copy() const override { return MakeToken<JDouble>(value); }
};

}  // namespace QPlugin::Data::Json
