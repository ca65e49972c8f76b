// patchpack <resource folder> <output folder> [--patch-version N] [--info TEXT] [--url FORMAT]
#include <iostream>
#include <string>

#include "tools/patchpack/PatchPacker.h"

// Exits with 2 for a bad command line, 1 when packing fails and 0 on success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: patchpack <resource folder> <output folder> [--patch-version N] "
                 "[--info TEXT] [--url FORMAT]\n";
    return 2;
  }
  patchpack::Options o;
  o.input = argv[1];
  o.output = argv[2];
  // Options come as flag and value pairs, hence the step of 2; a repeated flag overwrites the
  // earlier value.
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--patch-version") {
      try {
        o.patchVersion = std::stoi(value);
      } catch (...) {
        std::cerr << "patchpack: --patch-version needs a number\n";
        return 2;
      }
    } else if (flag == "--info") {
      o.info = value;
    } else if (flag == "--url") {
      o.urlFormat = value;
    } else {
      std::cerr << "patchpack: unknown option " << flag << "\n";
      return 2;
    }
  }
  try {
    // Pack returns only after all bundles are written, so a failed run prints no names to standard
    // output.
    for (const std::string& name : patchpack::Pack(o)) std::cout << name << "\n";
  } catch (const std::exception& e) {
    std::cerr << "patchpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
