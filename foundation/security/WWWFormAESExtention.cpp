/*
 * Enciphers field texts before appending them, so the form stores cipher text and later escapes
 * its Base64 characters.
 */
#include "foundation/security/WWWFormAESExtention.h"

#include "foundation/security/AESUtil.h"

namespace QPlugin::Security {

void WWWFormAESExtention::AddFieldAES(WWWForm& wwwForm, std::string_view field,
                                      std::string_view value) {
  wwwForm.AddField(field, AESUtil::DefaultEncrypt(value));
}

void WWWFormAESExtention::AddFieldAESAll(WWWForm& wwwForm, std::string_view field,
                                         std::string_view value) {
  // Name and value are enciphered separately, and the form keeps no plain name.
  wwwForm.AddField(AESUtil::DefaultEncrypt(field), AESUtil::DefaultEncrypt(value));
}

}  // namespace QPlugin::Security
