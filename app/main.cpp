// The game's executable: parse the command line, run.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
  // Skips argv[0], which is the program's name.
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  // Bad options print to stderr and exit with 2; requested help goes to stdout and counts as
  // success.
  if (!parsed.options) {
    std::cerr << "tristack: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  if (parsed.options->help) {
    std::cout << app::Usage();
    return 0;
  }
  parsed.options->exitWhenDone = true;
  return app::RunApp(*parsed.options);
}
