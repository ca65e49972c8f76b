// Fields of a web form enciphered with the built-in AES key: the value alone, or the name and
// the value. The texts are the Base64 cipher texts of AESUtil::DefaultEncrypt.
#pragma once

#include <string_view>

#include "foundation/security/WWWForm.h"

namespace QPlugin::Security {

class WWWFormAESExtention {
 public:
  static void AddFieldAES(WWWForm& wwwForm, std::string_view field, std::string_view value);
  static void AddFieldAESAll(WWWForm& wwwForm, std::string_view field, std::string_view value);
};

}  // namespace QPlugin::Security
