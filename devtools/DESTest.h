// Enciphers or deciphers a text with DES under the key and vector typed into the scene (none
// is built in), logging the time and the result; nothing is kept.
#pragma once

#include <string>

#include "engine/core/Component.h"

class DESTest : public engine::Component {
 public:
  std::string key;
  std::string iv;
  std::string toEncry;
  std::string toDecry;

  ~DESTest() override;

  void Encry();
  void Decry();
};
