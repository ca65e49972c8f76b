// The encipher tool's command line: which cipher, which direction, which files. Kept apart
// from main() so the parsing and its messages are plain functions.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools::encipher {

// Runs the command given by `args` (without the program name). Returns the exit code; errors
// and usage go to `err`. Never prints keys or file contents.
int Run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace tools::encipher
