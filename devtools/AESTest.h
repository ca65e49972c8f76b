// Enciphers and deciphers a text with the default AES key and vector, for trying the cipher
// by hand: Encry logs the time and the result and keeps it in `toDecry`; Decry logs the time
// and the text, and reads it as a JSON object (a text that isn't one logs its parse error).
#pragma once

#include <string>

#include "engine/core/Component.h"

class AESTest : public engine::Component {
 public:
  std::string toEncry;
  std::string toDecry;

  ~AESTest() override;

  void Encry();
  void Decry();
};
