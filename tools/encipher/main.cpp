// tristack_encipher: enciphers (or deciphers) a shipped text resource with the build's
// built-in DES or AES key. See EncipherCommand.h.
#include <iostream>
#include <string>
#include <vector>

#include "EncipherCommand.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tools::encipher::Run(args, std::cerr);
}
