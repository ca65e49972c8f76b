// JsonIgnoreAttribute: a marker a record may carry beside fields that its ToJson leaves out.
// It has no behaviour of its own.
#pragma once

namespace QPlugin::Data::Json {

struct JsonIgnoreAttribute {};

}  // namespace QPlugin::Data::Json
